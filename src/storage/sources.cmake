# Sources of src/storage: the library, its tests beside them.
list(APPEND CALLAWAY_SOURCES
  src/storage/tournament_file.cc
  src/storage/load_tournament.cc
  src/storage/retrieve_tournament.cc
  src/storage/save_tournament.cc
  src/storage/read_tournament_file.cc
)
list(APPEND CALLAWAY_TESTS
  src/storage/tournament_file_test.cc
  src/storage/save_tournament_test.cc
  src/storage/load_tournament_test.cc
  src/storage/retrieve_tournament_test.cc
  src/storage/read_tournament_file_test.cc
)
