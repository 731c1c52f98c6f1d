# Sources of src/storage: the library, its tests beside them.
list(APPEND CALLAWAY_SOURCES
  src/storage/retrieve_tournament.cc
  src/storage/save_tournament.cc
)
list(APPEND CALLAWAY_TESTS
)
