// `callaway results FILE [--gross] [--tie-break countback|handicap|none]
// [--combined] [--print]`: the standings of a tournament file.
#ifndef CALLAWAY_CLI_RESULTS_COMMAND_H_
#define CALLAWAY_CLI_RESULTS_COMMAND_H_

#include <CLI/CLI.hpp>

#include "cli/command.h"

// Registers `results`; when it is parsed, `chosen` shows the standings
// (resultsText) of the file on standard output, and with --print appends
// them to PRINTER.TXT. Exit status 0, or 2 for a file that cannot be read
// or a printer error.
void addResultsCommand(CLI::App& app, CommandAction& chosen);

#endif  // CALLAWAY_CLI_RESULTS_COMMAND_H_
