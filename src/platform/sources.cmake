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
  src/platform/directory_lock.cc
  src/platform/sync_file.cc
  src/platform/system_error.cc
  src/platform/helper_program.cc
  src/platform/xlsx_writer.cc
TESTS
  src/platform/posix_file_system_test.cc
  src/platform/save_leftovers_test.cc
  src/platform/printer_file_test.cc
  src/platform/pipe_keyboard_test.cc
  src/platform/system_clock_test.cc
  src/platform/posix_journal_test.cc
  src/platform/directory_lock_test.cc
  src/platform/file_status_test.cc
  src/platform/write_all_test.cc
  src/platform/retry_interrupted_test.cc
  src/platform/helper_program_test.cc
  src/platform/xlsx_writer_test.cc
)
# The install's helper folder as a path from the program's folder, for the
# program to find its helpers from where it runs (CMakeLists.txt sets it).
target_compile_definitions(callaway_platform PRIVATE
    CALLAWAY_HELPER_FOLDER="${CALLAWAY_HELPER_FOLDER}")
# libxlsxwriter (Debian libxlsxwriter-dev): the results workbook. Compiled
# against its header; the library itself is loaded by its installed name
# only when a workbook is written (src/platform/xlsx_writer.h), since it and
# the libcrypto it needs would cost every run of the program 2 MB.
find_path(XLSXWRITER_INCLUDE_DIR xlsxwriter.h REQUIRED)
find_library(XLSXWRITER_LIBRARY xlsxwriter REQUIRED)
file(READ_SYMLINK ${XLSXWRITER_LIBRARY} XLSXWRITER_SONAME)
get_filename_component(XLSXWRITER_SONAME ${XLSXWRITER_SONAME} NAME)
target_include_directories(callaway_platform SYSTEM PRIVATE ${XLSXWRITER_INCLUDE_DIR})
target_compile_definitions(callaway_platform PRIVATE
    CALLAWAY_XLSXWRITER_LIBRARY="${XLSXWRITER_SONAME}")
target_link_libraries(callaway_platform PRIVATE ${CMAKE_DL_LIBS})
