# The results page in headless Chromium, the spreadsheet file read back
# with Python's csv module and the workbook with openpyxl, all written by
# the built program. They need
# the Debian Python that has Selenium (/usr/bin/python3), chromium,
# chromium-driver and tidy. Screenshots, the print PDF and the exported
# spreadsheet file are left in the build folder's export-output/ to look at.
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(CALLAWAY_EXPORT_OUTPUT ${CMAKE_BINARY_DIR}/export-output)
set(CALLAWAY_EXPORT_SCRIPTS
  export_page_test.py:ExportPageTest:rows_are_the_standings_of_results
  export_page_test.py:ExportPageTest:hostile_names_render_as_text
  export_page_test.py:ExportPageTest:phone_width_scrolls_only_inside_a_standings_box
  export_page_test.py:ExportPageTest:desktop_width_shows_the_chart_with_its_bars
  export_page_test.py:ExportPageTest:print_is_a4_portrait_black_on_white_without_split_rows
  export_page_test.py:ExportPageTest:pages_pass_the_html_checker
  export_csv_test.py:ExportCsvTest:every_field_reads_back
  export_csv_test.py:ExportCsvTest:an_unwritable_directory_keeps_the_earlier_files
  export_csv_test.py:ExportCsvTest:the_tournament_file_is_only_read
  export_xlsx_test.py:ExportXlsxTest:every_sheet_reads_back_as_the_results
  export_xlsx_test.py:ExportXlsxTest:the_spreadsheet_file_stays_as_it_was
)
foreach(entry ${CALLAWAY_EXPORT_SCRIPTS})
  string(REPLACE ":" ";" parts ${entry})
  list(GET parts 0 script)
  list(GET parts 1 suite)
  list(GET parts 2 test)
  add_test(NAME ${suite}.${test}
           COMMAND ${DEBIAN_PYTHON} ${PROJECT_SOURCE_DIR}/e2e/${script} $<TARGET_FILE:callaway>
                   ${PROJECT_SOURCE_DIR}/e2e/testdata/export ${CALLAWAY_EXPORT_OUTPUT}
                   ${suite}.test_${test})
  set_tests_properties(${suite}.${test} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()
