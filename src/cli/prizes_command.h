// `callaway prizes FILE [--terms TERMS] [--print]`: the prize list of a
// tournament file by the club's terms.
#ifndef CALLAWAY_CLI_PRIZES_COMMAND_H_
#define CALLAWAY_CLI_PRIZES_COMMAND_H_

#include <CLI/CLI.hpp>
#include <ostream>

#include "cli/command.h"

// Registers `prizes`; when it is parsed, `chosen` shows the prize list
// (prizeText) of the file by its terms (loadPrizeTerms) on standard output,
// and with --print appends it to PRINTER.TXT. Exit status 0; 1 when a side
// prize names a player number with no card (the list is shown, that prize
// not given, and each such prize named on standard error with its line);
// 2 for a file or terms that cannot be read or a printer error.
void addPrizesCommand(CLI::App& app, CommandAction& chosen);

struct LoadedTerms;
struct PrizeList;

// Writes on `err`, for each side prize of `loaded` that `list` could not
// give, "TERMS:LINE: side prize NAME: no card for player N"; returns how
// many. `prizes` and `check` both name them so.
int reportUnknownSidePrizeWinners(const LoadedTerms& loaded, const PrizeList& list,
                                  std::ostream& err);

#endif  // CALLAWAY_CLI_PRIZES_COMMAND_H_
