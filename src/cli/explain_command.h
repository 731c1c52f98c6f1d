// `callaway explain FILE PLAYER_NUMBER [--print]`: the working of one
// player's handicap.
#ifndef CALLAWAY_CLI_EXPLAIN_COMMAND_H_
#define CALLAWAY_CLI_EXPLAIN_COMMAND_H_

#include <CLI/CLI.hpp>

#include "cli/command.h"

// Registers `explain`; when it is parsed, `chosen` shows explainText for
// each card of the player (a blank line between two cards of one number),
// and with --print appends it to PRINTER.TXT. A player without a card is
// "NO CARD FOR PLAYER n" on standard error. Exit status 0, or 2 for no
// card, a file that cannot be read or a printer error.
void addExplainCommand(CLI::App& app, CommandAction& chosen);

#endif  // CALLAWAY_CLI_EXPLAIN_COMMAND_H_
