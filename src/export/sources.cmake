# Sources of src/export: the results page and the spreadsheet file.
callaway_library(export LINKS io model results storage text
SOURCES
  src/export/csv_text.cc
  src/export/hole_chart.cc
  src/export/hole_statistics.cc
  src/export/html_text.cc
  src/export/long_date.cc
  src/export/page_style.cc
  src/export/plain_decimal.cc
  src/export/results_csv.cc
  src/export/results_page.cc
  src/export/results_workbook.cc
  src/export/standings_table.cc
  src/export/tv_page.cc
TESTS
  src/export/csv_text_test.cc
  src/export/hole_chart_test.cc
  src/export/hole_statistics_test.cc
  src/export/html_text_test.cc
  src/export/long_date_test.cc
  src/export/plain_decimal_test.cc
  src/export/results_csv_test.cc
  src/export/results_page_test.cc
  src/export/results_workbook_test.cc
  src/export/tv_page_test.cc
)
