# Sources of src/prizes: the club's terms and who takes which prize.
list(APPEND CALLAWAY_SOURCES
  src/prizes/prize_terms.cc
  src/prizes/prize_allocation.cc
  src/prizes/prize_text.cc
)
list(APPEND CALLAWAY_TESTS
  src/prizes/prize_terms_test.cc
  src/prizes/prize_allocation_test.cc
)
