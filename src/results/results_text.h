// The standings as text: a title line, the ranking method, then one block
// per class with a heading and one line per card, each line within 80
// columns (long names and titles aside, which the device breaks).
#ifndef CALLAWAY_RESULTS_RESULTS_TEXT_H_
#define CALLAWAY_RESULTS_RESULTS_TEXT_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "results/standings.h"
#include "storage/tournament_file.h"

// The lines of `callaway results`, without line ends: "TITLE AT COURSE, n
// CARDS", the method, then for each block of computeStandings an empty
// line, its label, and either "NO CARDS" or the column heading and one line
// per card: place, player number, the first 19 characters of the name,
// gross, handicap, net and the tie-break note. Trailing blanks are dropped.
std::vector<std::string> resultsText(const TournamentFile& file, const StandingsOptions& options);

// The same lines, each given to `show` as it is made (the text it is given
// lasts until it returns): for a command that shows them at once.
void resultsText(const TournamentFile& file, const StandingsOptions& options,
                 const std::function<void(std::string_view)>& show);

#endif  // CALLAWAY_RESULTS_RESULTS_TEXT_H_
