# Tests that run the built program as a process, and their driver: the one
# test program, callaway_e2e_tests, that knows the program's path. A new
# such test: add its file to the TESTS.
if(CALLAWAY_TESTS_ENABLED)
  callaway_library(e2e LINKS testing
  SOURCES
    e2e/program_process.cc
  TESTS
    e2e/terminal_pty_test.cc
    e2e/tournament_day_test.cc
    e2e/end_of_input_test.cc
    e2e/file_faults_test.cc
    e2e/crash_test.cc
  e2e/journal_safety_test.cc
    e2e/memory_limit_test.cc
    e2e/non_plain_files_test.cc
    e2e/companion_commands_test.cc
    e2e/prizes_test.cc
    e2e/serve_program_test.cc
  )
  target_include_directories(callaway_e2e PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(callaway_e2e PUBLIC
      CALLAWAY_BINARY="$<TARGET_FILE:callaway>"
      CALLAWAY_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      CALLAWAY_HELPER_FOLDER="${CALLAWAY_HELPER_FOLDER}")
  add_dependencies(callaway_e2e callaway)
  # forkpty, for the test on a pseudo-terminal: in the C library of current
  # glibc, in libutil before.
  include(CheckFunctionExists)
  check_function_exists(forkpty CALLAWAY_FORKPTY_IN_LIBC)
  if(NOT CALLAWAY_FORKPTY_IN_LIBC)
    target_link_libraries(callaway_e2e PUBLIC util)
  endif()

  include(e2e/export_tests.cmake)
  include(e2e/serve_tests.cmake)
endif()
