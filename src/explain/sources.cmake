# Sources of src/explain: the working of one card's handicap and its place.
callaway_library(explain LINKS model results scoring storage
SOURCES
  src/explain/explain_text.cc
  src/explain/place_text.cc
TESTS
  src/explain/explain_text_test.cc
  src/explain/place_text_test.cc
)
