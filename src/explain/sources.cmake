# Sources of src/explain: the working of one card's handicap.
list(APPEND CALLAWAY_SOURCES
  src/explain/explain_text.cc
)
list(APPEND CALLAWAY_TESTS
  src/explain/explain_text_test.cc
)
