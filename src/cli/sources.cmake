# Sources of src/cli: the companion commands' command line.
list(APPEND CALLAWAY_SOURCES
  src/cli/command_line.cc
  src/cli/command_input.cc
  src/cli/results_command.cc
)
list(APPEND CALLAWAY_TESTS
  src/cli/command_line_test.cc
  src/cli/command_input_test.cc
  src/cli/results_command_test.cc
)
