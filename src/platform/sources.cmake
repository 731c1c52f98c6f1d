# Sources of src/platform: the POSIX devices, their own library and tests.
callaway_library(platform LINKS input io
SOURCES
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
TESTS
  src/platform/posix_file_system_test.cc
  src/platform/save_leftovers_test.cc
  src/platform/printer_file_test.cc
  src/platform/pipe_keyboard_test.cc
  src/platform/system_clock_test.cc
  src/platform/posix_journal_test.cc
  src/platform/file_status_test.cc
  src/platform/write_all_test.cc
  src/platform/helper_program_test.cc
)
# The install's helper folder as a path from the program's folder, for the
# program to find its helpers from where it runs (CMakeLists.txt sets it).
target_compile_definitions(callaway_platform PRIVATE
    CALLAWAY_HELPER_FOLDER="${CALLAWAY_HELPER_FOLDER}")
