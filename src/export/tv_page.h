// The standings for a television in the clubhouse: large type, one class at
// a time, the page turning to the next class every 15 seconds by its style
// alone. The live leaderboard serves it at "/tv".
#ifndef CALLAWAY_EXPORT_TV_PAGE_H_
#define CALLAWAY_EXPORT_TV_PAGE_H_

#include <string>

#include "export/results_page.h"
#include "storage/tournament_file.h"

// Seconds each class stays on the screen.
inline constexpr int kTvSecondsPerClass = 15;

// The page's bytes for `file`: the head as the results page has it (its
// tieBreak, refreshSeconds and extraHead options too; the date is left
// out), the title, the course and the number of cards, then one panel per
// class with cards (computeStandings by net, in its order: place, number,
// name, gross, handicap, net; NR cards last), shown one at a time, each cut
// at the bottom of the screen (a long class shows its leaders). Every text
// from the file is escaped as on the results page.
std::string tvPage(const TournamentFile& file, const PageOptions& options);

// A page for the time before there is anything to show: the title when
// there is one (the tournament is set up, no card yet) and "WAITING FOR THE
// FIRST CARD", readable on a phone and across a room. `options` as for the
// results page (only refreshSeconds and extraHead count).
std::string waitingPage(const std::string& title, const PageOptions& options);

#endif  // CALLAWAY_EXPORT_TV_PAGE_H_
