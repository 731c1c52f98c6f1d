// `callaway explain FILE PLAYER [--tie-break countback|handicap|none]
// [--print]`: the working of one player's handicap, and the player's place.
#ifndef CALLAWAY_CLI_EXPLAIN_COMMAND_H_
#define CALLAWAY_CLI_EXPLAIN_COMMAND_H_

#include <CLI/CLI.hpp>

#include "cli/command.h"

// Registers `explain`; when it is parsed, `chosen` shows explainText and,
// after a blank line, placeText (ties broken as --tie-break says) for each
// card of the player (a blank line between two cards of one number),
// and with --print appends it to PRINTER.TXT. A player without a card is
// "NO CARD FOR PLAYER n" on standard error. Exit status 0, or 2 for no
// card, a file that cannot be read or a printer error.
void addExplainCommand(CLI::App& app, CommandAction& chosen);

#endif  // CALLAWAY_CLI_EXPLAIN_COMMAND_H_
