# Sources of src/scoring: the library, its tests beside them.
callaway_library(scoring LINKS input io model program storage text
SOURCES
  src/scoring/enter_scores.cc
  src/scoring/hole_score_limit.cc
  src/scoring/callaway.cc
  src/scoring/callaway_table.cc
TESTS
  src/scoring/enter_scores_test.cc
  src/scoring/hole_score_limit_test.cc
  src/scoring/callaway_test.cc
  src/scoring/callaway_table_test.cc
)
