# `callaway serve` as a process on a free port of 127.0.0.1, with the built
# program typing cards beside it, and headless Chromium on its pages. They
# need the Debian Python that has Selenium (CALLAWAY_PYTHON), chromium and
# chromium-driver; screenshots of the two pages are left in the build
# folder's serve-output/ to look at. Each test method of the file is a test.
callaway_python_tests(e2e/serve_test.py
  ARGS $<TARGET_FILE:callaway> ${CMAKE_BINARY_DIR}/serve-output
  PROPERTIES TIMEOUT 120)
# The television page of `callaway serve` at the sizes of a television,
# with the field fixtures of e2e/testdata (made by make_field_fixtures.py);
# screenshots of its turns are left in serve-output/ too.
callaway_python_tests(e2e/tv_board_test.py
  ARGS $<TARGET_FILE:callaway> ${PROJECT_SOURCE_DIR}/e2e/testdata ${CMAKE_BINARY_DIR}/serve-output
  PROPERTIES TIMEOUT 180)
# The prize list on the live board once PRIZES.toml is in the directory,
# against `callaway prizes`, in headless Chromium.
callaway_python_tests(e2e/serve_prizes_test.py
  ARGS $<TARGET_FILE:callaway> ${CMAKE_BINARY_DIR}/serve-output
  PROPERTIES TIMEOUT 120)
