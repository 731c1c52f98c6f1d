# Sources of src/io: the library, its tests beside them, test-only support.
list(APPEND CALLAWAY_SOURCES
  src/io/output_device.cc
  src/io/number_text.cc
  src/io/format_field.cc
  src/io/print_items.cc
  src/io/number_syntax.cc
  src/io/input_values.cc
  src/io/file_errors.cc
  src/io/typed_text.cc
  src/io/text_file.cc
  src/io/clock_text.cc
  src/io/notice.cc
  src/io/fatal_error.cc
  src/io/directory_listing.cc
  src/io/line_splitter.cc
  src/io/line_editor.cc
  src/io/stdout_screen.cc
  src/io/pipe_keyboard.cc
  src/io/terminal.cc
  src/io/printer_file.cc
  src/io/write_all.cc
  src/io/posix_file_system.cc
  src/io/system_clock.cc
)
list(APPEND CALLAWAY_TESTS
  src/io/output_device_test.cc
  src/io/number_text_test.cc
  src/io/format_field_test.cc
  src/io/print_items_test.cc
  src/io/number_syntax_test.cc
  src/io/input_values_test.cc
  src/io/file_errors_test.cc
  src/io/typed_text_test.cc
  src/io/text_file_test.cc
  src/io/directory_listing_test.cc
  src/io/clock_text_test.cc
  src/io/notice_test.cc
  src/io/fatal_error_test.cc
  src/io/line_splitter_test.cc
  src/io/line_editor_test.cc
  src/io/posix_file_system_test.cc
  src/io/printer_file_test.cc
  src/io/pipe_keyboard_test.cc
  src/io/system_clock_test.cc
  src/io/terminal_pty_test.cc
)
list(APPEND CALLAWAY_TEST_SUPPORT
  src/io/screen_model.cc
  src/io/program_process.cc
)
list(APPEND CALLAWAY_FAKES
  src/io/fake_devices.cc
)
