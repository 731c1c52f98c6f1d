# Sources of src/cli: the companion commands' command line. It is in the top
# layer's library, callaway_commands, which may use the platform.
list(APPEND CALLAWAY_COMMAND_SOURCES
  src/cli/command_line.cc
)
list(APPEND CALLAWAY_COMMAND_TESTS
  src/cli/command_line_test.cc
)
