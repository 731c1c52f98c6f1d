# Sources of src/check: the look through the cards before the prizes.
list(APPEND CALLAWAY_SOURCES
  src/check/check_cards.cc
)
list(APPEND CALLAWAY_TESTS
  src/check/check_cards_test.cc
)
