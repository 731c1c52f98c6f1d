# Sources of src/journal: the card journal's reader and recovery.
list(APPEND CALLAWAY_SOURCES
  src/journal/journal_reader.cc
  src/journal/recovery.cc
)
list(APPEND CALLAWAY_TESTS
  src/journal/journal_reader_test.cc
  src/journal/recovery_test.cc
)
