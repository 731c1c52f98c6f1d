# Sources of src/setup: the library, its tests beside them.
list(APPEND CALLAWAY_SOURCES
  src/setup/setup_tournament.cc
)
list(APPEND CALLAWAY_TESTS
  src/setup/setup_tournament_test.cc
)
