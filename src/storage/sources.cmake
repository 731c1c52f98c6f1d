# Sources of src/storage: the library, its tests beside them.
callaway_library(storage LINKS input io model program TEST_LINKS text
SOURCES
  src/storage/tournament_file.cc
  src/storage/place_tournament.cc
  src/storage/retrieve_tournament.cc
  src/storage/save_tournament.cc
  src/storage/read_tournament_file.cc
TESTS
  src/storage/tournament_file_test.cc
  src/storage/save_tournament_test.cc
  src/storage/place_tournament_test.cc
  src/storage/retrieve_tournament_test.cc
  src/storage/read_tournament_file_test.cc
)
