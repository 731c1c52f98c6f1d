# Sources of src/reports: the library, its tests beside them.
callaway_library(reports LINKS input io model program
SOURCES
  src/reports/list_players.cc
  src/reports/class_statistics.cc
  src/reports/statistics_report.cc
TESTS
  src/reports/list_players_test.cc
  src/reports/class_statistics_test.cc
  src/reports/statistics_report_test.cc
)
