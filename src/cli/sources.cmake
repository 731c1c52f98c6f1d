# Sources of src/cli: the companion commands' command line.
list(APPEND CALLAWAY_SOURCES
  src/cli/command_line.cc
)
list(APPEND CALLAWAY_TESTS
  src/cli/command_line_test.cc
)
