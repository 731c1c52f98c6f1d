# Sources of src/input: typed input and the line editor, its tests beside them.
callaway_library(input LINKS io text
SOURCES
  src/input/input_values.cc
  src/input/notice.cc
  src/input/line_splitter.cc
  src/input/line_editor.cc
TESTS
  src/input/input_values_test.cc
  src/input/notice_test.cc
  src/input/line_splitter_test.cc
  src/input/line_editor_test.cc
)
