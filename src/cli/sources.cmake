# Sources of src/cli: the companion commands' command line. It is in the top
# layer's library, callaway_commands, which may use the platform.
list(APPEND CALLAWAY_COMMAND_SOURCES
  src/cli/command_line.cc
  src/cli/command.cc
  src/cli/help_formatter.cc
  src/cli/command_input.cc
  src/cli/results_command.cc
  src/cli/prizes_command.cc
  src/cli/prize_terms_input.cc
  src/cli/explain_command.cc
  src/cli/check_command.cc
  src/cli/compare_command.cc
  src/cli/export_command.cc
  src/cli/tie_break_option.cc
  src/cli/serve_command.cc
  src/cli/recover_command.cc
)
list(APPEND CALLAWAY_COMMAND_TESTS
  src/cli/command_line_test.cc
  src/cli/help_formatter_test.cc
  src/cli/command_input_test.cc
  src/cli/companion_commands_test.cc
  src/cli/export_command_test.cc
  src/cli/recover_command_test.cc
)
