# Sources of src/text: the text and number rules, its tests beside them.
callaway_library(text
SOURCES
  src/text/number_text.cc
  src/text/text_columns.cc
  src/text/format_field.cc
  src/text/number_syntax.cc
  src/text/typed_text.cc
  src/text/fixed_decimals.cc
TESTS
  src/text/number_text_test.cc
  src/text/text_columns_test.cc
  src/text/format_field_test.cc
  src/text/number_syntax_test.cc
  src/text/text_items_test.cc
  src/text/typed_text_test.cc
  src/text/fixed_decimals_test.cc
)
