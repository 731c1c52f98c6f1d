# Sources of src/compare: two tournament files compared card by card.
callaway_library(compare LINKS model results storage
SOURCES
  src/compare/compare_files.cc
TESTS
  src/compare/compare_files_test.cc
)
