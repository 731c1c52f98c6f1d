# Sources of src/reports: the library, its tests beside them.
list(APPEND CALLAWAY_SOURCES
  src/reports/list_players.cc
  src/reports/class_statistics.cc
  src/reports/statistics_report.cc
)
list(APPEND CALLAWAY_TESTS
  src/reports/list_players_test.cc
  src/reports/class_statistics_test.cc
  src/reports/statistics_report_test.cc
)
