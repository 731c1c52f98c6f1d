# Sources of src/platform: the POSIX devices, their own library and tests.
list(APPEND CALLAWAY_PLATFORM_SOURCES
  src/platform/stdout_screen.cc
  src/platform/pipe_keyboard.cc
  src/platform/terminal.cc
  src/platform/printer_file.cc
  src/platform/write_all.cc
  src/platform/posix_file_system.cc
  src/platform/save_leftovers.cc
  src/platform/system_clock.cc
  src/platform/posix_journal.cc
  src/platform/file_status.cc
  src/platform/sync_directory.cc
  src/platform/sync_file.cc
  src/platform/helper_program.cc
  src/platform/xlsx_writer.cc
)
list(APPEND CALLAWAY_PLATFORM_TESTS
  src/platform/posix_file_system_test.cc
  src/platform/save_leftovers_test.cc
  src/platform/printer_file_test.cc
  src/platform/pipe_keyboard_test.cc
  src/platform/system_clock_test.cc
  src/platform/posix_journal_test.cc
  src/platform/file_status_test.cc
  src/platform/write_all_test.cc
  src/platform/helper_program_test.cc
  src/platform/xlsx_writer_test.cc
)
