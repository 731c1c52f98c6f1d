# Sources of src/io: the library, its tests beside them.
list(APPEND CALLAWAY_SOURCES
  src/io/output_device.cc
  src/io/number_text.cc
  src/io/text_columns.cc
  src/io/format_field.cc
  src/io/print_items.cc
  src/io/number_syntax.cc
  src/io/text_items.cc
  src/io/input_values.cc
  src/io/file_errors.cc
  src/io/typed_text.cc
  src/io/text_file.cc
  src/io/clock_text.cc
  src/io/notice.cc
  src/io/directory_listing.cc
  src/io/line_splitter.cc
  src/io/line_editor.cc
)
list(APPEND CALLAWAY_TESTS
  src/io/output_device_test.cc
  src/io/number_text_test.cc
  src/io/text_columns_test.cc
  src/io/format_field_test.cc
  src/io/print_items_test.cc
  src/io/number_syntax_test.cc
  src/io/text_items_test.cc
  src/io/input_values_test.cc
  src/io/file_errors_test.cc
  src/io/typed_text_test.cc
  src/io/text_file_test.cc
  src/io/directory_listing_test.cc
  src/io/clock_text_test.cc
  src/io/notice_test.cc
  src/io/line_splitter_test.cc
  src/io/line_editor_test.cc
)
