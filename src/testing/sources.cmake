# Sources of src/testing: the test-support library (fakes, the scripted
# session, tournament fixtures, shared texts), for tests, fuzzers, benchmarks.
callaway_library(testing LINKS input io menu model program scoring storage text
SOURCES
  src/testing/fake_devices.cc
  src/testing/screen_model.cc
  src/testing/scripted_session.cc
  src/testing/tournament_fixture.cc
  src/testing/test_cards.cc
  src/testing/work_directory.cc
  src/testing/entered_directory.cc
  src/testing/text_between.cc
TESTS
  src/testing/entered_directory_test.cc
)
# The checks that need GoogleTest: linked by the test programs alone.
if(CALLAWAY_TESTS_ENABLED)
  callaway_library(test_checks LINKS model testing GTest::gtest
  SOURCES
    src/testing/state_checks.cc
  )
endif()
