# The results page in headless Chromium, the spreadsheet file read back
# with Python's csv module and the workbook with openpyxl, all written by
# the built program. They need
# the Debian Python that has Selenium (CALLAWAY_PYTHON), chromium,
# chromium-driver and tidy. Screenshots, the print PDF and the exported
# spreadsheet file are left in the build folder's export-output/ to look at.
# Each test method of the files is a test.
foreach(script e2e/export_page_test.py e2e/export_csv_test.py e2e/export_xlsx_test.py)
  callaway_python_tests(${script}
    ARGS $<TARGET_FILE:callaway> ${PROJECT_SOURCE_DIR}/e2e/testdata/export
         ${CMAKE_BINARY_DIR}/export-output
    PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endforeach()
# The prize list of the hand-worked prize-giving, on the page, in the
# prizes' spreadsheet file and in the workbook, against `callaway prizes`.
callaway_python_tests(e2e/export_prizes_test.py
  ARGS $<TARGET_FILE:callaway> ${PROJECT_SOURCE_DIR}/e2e/testdata/prizes
       ${CMAKE_BINARY_DIR}/export-output
  PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
