# `callaway serve` as a process on a free port of 127.0.0.1, with the built
# program typing cards beside it, and headless Chromium on its pages. They
# need the Debian Python that has Selenium (/usr/bin/python3), chromium and
# chromium-driver; screenshots of the two pages are left in the build
# folder's serve-output/ to look at.
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(CALLAWAY_SERVE_OUTPUT ${CMAKE_BINARY_DIR}/serve-output)
set(CALLAWAY_SERVE_TESTS
  a_new_card_appears_in_its_place_on_the_page_and_the_television
  every_response_carries_the_policy_and_the_headers
  hostile_requests_are_refused_and_the_page_is_served_afterwards
  slow_and_held_connections_never_keep_out_a_normal_client
  a_cut_last_journal_entry_is_not_shown_until_it_is_whole
  without_a_journal_it_waits_and_then_follows_each_new_run
  signals_stop_it_at_once_with_status_zero
  a_port_in_use_is_a_clear_error_with_status_two
)
foreach(test ${CALLAWAY_SERVE_TESTS})
  add_test(NAME ServeTest.${test}
           COMMAND ${DEBIAN_PYTHON} ${PROJECT_SOURCE_DIR}/e2e/serve_test.py $<TARGET_FILE:callaway>
                   ${CALLAWAY_SERVE_OUTPUT} ServeTest.test_${test})
  set_tests_properties(ServeTest.${test} PROPERTIES TIMEOUT 120)
endforeach()
