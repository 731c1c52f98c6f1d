# Sources of src/scoring: the library, its tests beside them.
list(APPEND CALLAWAY_SOURCES
  src/scoring/enter_scores.cc
)
list(APPEND CALLAWAY_TESTS
  src/scoring/enter_scores_test.cc
)
