# Sources of src/compare: two tournament files compared card by card.
list(APPEND CALLAWAY_SOURCES
  src/compare/compare_files.cc
)
list(APPEND CALLAWAY_TESTS
  src/compare/compare_files_test.cc
)
