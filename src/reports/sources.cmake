# Sources of src/reports: the library, its tests beside them.
list(APPEND CALLAWAY_SOURCES
  src/reports/list_players.cc
  src/reports/statistics_report.cc
)
list(APPEND CALLAWAY_TESTS
)
