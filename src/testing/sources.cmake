# Sources of src/testing: the test-support library (fakes, the scripted
# session, tournament fixtures, shared texts), for tests, fuzzers, benchmarks.
list(APPEND CALLAWAY_TESTING_SOURCES
  src/testing/fake_devices.cc
  src/testing/screen_model.cc
  src/testing/scripted_session.cc
  src/testing/tournament_fixture.cc
  src/testing/test_cards.cc
  src/testing/work_directory.cc
  src/testing/entered_directory.cc
  src/testing/text_between.cc
)
list(APPEND CALLAWAY_TESTS
  src/testing/entered_directory_test.cc
)
# The checks that need GoogleTest: linked by the test targets alone.
list(APPEND CALLAWAY_TEST_CHECKS
  src/testing/state_checks.cc
)
