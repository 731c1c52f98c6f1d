# Sources of src/setup: the library, its tests beside them.
callaway_library(setup LINKS input io model program text
SOURCES
  src/setup/setup_tournament.cc
TESTS
  src/setup/setup_tournament_test.cc
)
