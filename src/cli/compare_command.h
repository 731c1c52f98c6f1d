// `callaway compare FILE_A FILE_B`: two tournament files card by card.
#ifndef CALLAWAY_CLI_COMPARE_COMMAND_H_
#define CALLAWAY_CLI_COMPARE_COMMAND_H_

#include <CLI/CLI.hpp>

#include "cli/command.h"

// Registers `compare`; when it is parsed, `chosen` shows the differences
// of compareFiles and its closing line. Exit status 0 when the files hold
// the same, 1 when they differ, 2 when either cannot be read (both are
// named when neither can).
void addCompareCommand(CLI::App& app, CommandAction& chosen);

#endif  // CALLAWAY_CLI_COMPARE_COMMAND_H_
