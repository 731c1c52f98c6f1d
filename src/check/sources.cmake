# Sources of src/check: the look through the cards before the prizes.
callaway_library(check LINKS io model prizes results scoring storage text
SOURCES
  src/check/check_cards.cc
TESTS
  src/check/check_cards_test.cc
)
