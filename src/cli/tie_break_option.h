// The --tie-break option that the commands showing standings share.
#ifndef CALLAWAY_CLI_TIE_BREAK_OPTION_H_
#define CALLAWAY_CLI_TIE_BREAK_OPTION_H_

#include <CLI/CLI.hpp>
#include <string>

#include "results/standings.h"

// Adds `--tie-break countback|handicap|none` to `command`, described by
// `description`, storing the method in `tieBreak` (which keeps its value,
// countback as a rule, when the option is not given). Any other word is
// refused by the parser.
CLI::Option* addTieBreakOption(CLI::App& command, TieBreak& tieBreak,
                               const std::string& description);

#endif  // CALLAWAY_CLI_TIE_BREAK_OPTION_H_
