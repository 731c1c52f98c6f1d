// `callaway check FILE [--terms TERMS]`: a look through the cards before
// the prizes.
#ifndef CALLAWAY_CLI_CHECK_COMMAND_H_
#define CALLAWAY_CLI_CHECK_COMMAND_H_

#include <CLI/CLI.hpp>

#include "cli/command.h"

// Registers `check`; when it is parsed, `chosen` shows the findings of
// checkCards, with the side prizes of the terms (loadPrizeTerms), and its
// closing line. Exit status 0 when nothing was found, 1 when something
// was, 2 for a file or terms that cannot be read.
void addCheckCommand(CLI::App& app, CommandAction& chosen);

#endif  // CALLAWAY_CLI_CHECK_COMMAND_H_
