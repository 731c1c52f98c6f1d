# Sources of src/scoring: the library, its tests beside them.
list(APPEND CALLAWAY_SOURCES
  src/scoring/enter_scores.cc
  src/scoring/hole_score_limit.cc
  src/scoring/callaway.cc
  src/scoring/callaway_table.cc
)
list(APPEND CALLAWAY_TESTS
  src/scoring/enter_scores_test.cc
  src/scoring/hole_score_limit_test.cc
  src/scoring/callaway_test.cc
  src/scoring/callaway_table_test.cc
)
