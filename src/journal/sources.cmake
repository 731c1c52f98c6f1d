# Sources of src/journal: the card journal's reader and recovery.
callaway_library(journal LINKS io model program storage text
SOURCES
  src/journal/journal_reader.cc
  src/journal/recovery.cc
TESTS
  src/journal/journal_reader_test.cc
  src/journal/recovery_test.cc
)
