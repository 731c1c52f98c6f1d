# Sources of src/cli: the companion commands' command line, on CLI11 (Debian
# libcli11-dev, header-only), which nothing else uses. In the top layer: it
# may use the platform.
find_package(CLI11 CONFIG REQUIRED)
callaway_library(cli
LINKS check compare explain export io journal platform prizes results serve_rules storage text CLI11::CLI11
TEST_LINKS program
SOURCES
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
TESTS
  src/cli/command_line_test.cc
  src/cli/help_formatter_test.cc
  src/cli/command_input_test.cc
  src/cli/companion_commands_test.cc
  src/cli/export_command_test.cc
  src/cli/recover_command_test.cc
)
