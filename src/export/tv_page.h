// The standings for a television in the clubhouse: large type, one turn at
// a time, the page turning to the next every 15 seconds by its style alone.
// A turn is a class, or a part of a long class made of whole place groups.
// The live leaderboard serves it at "/tv".
#ifndef CALLAWAY_EXPORT_TV_PAGE_H_
#define CALLAWAY_EXPORT_TV_PAGE_H_

#include <string>

#include "export/results_page.h"
#include "storage/tournament_file.h"

// Seconds each turn stays on the screen.
inline constexpr int kTvSecondsPerTurn = 15;
// The rows a turn shows at the normal type size; the type is sized by the
// screen's height so that they fit any screen.
inline constexpr int kTvRowsPerTurn = 15;

// The page's bytes for `file`: the head as the results page has it (its
// tieBreak, refreshSeconds and extraHead options too; the date is left
// out), the title, the course and the number of cards, then the turns
// (computeStandings by net, in its order: place, number, name, gross,
// handicap, net, tie-break note; NR cards last), shown one at a time: a
// class with cards is one turn when it has at most kTvRowsPerTurn lines, and
// otherwise turns of whole place groups (a tied place is never split; an NR
// line is a group of its own), each headed with the class and its lines
// ("MENS MEMBER 1-15 OF 21"). A place group longer than kTvRowsPerTurn is a
// turn of its own in a type small enough to show it whole. Every text from
// the file is escaped as on the results page.
// options.phoneAddress, when there is one, is in the bottom right corner
// with its code (appendPhoneCorner).
std::string tvPage(const TournamentFile& file, const PageOptions& options);

// Appends the corner that tells a phone where the board is: an <aside>
// with options.phoneCodeSvg and options.phoneAddress under it, fixed in the
// bottom right corner by the rules of phoneCornerStyle, which the page's
// style must hold, small enough to leave the standings their room; nothing
// without an address.
void appendPhoneCorner(std::string& page, const PageOptions& options);
std::string phoneCornerStyle(const PageOptions& options);

// A page for the time before there is anything to show: the title when
// there is one (the tournament is set up, no card yet) and "WAITING FOR THE
// FIRST CARD", readable on a phone and across a room. `options` as for the
// results page (only refreshSeconds, extraHead, the phone's corner and
// waitingNotice count).
std::string waitingPage(const std::string& title, const PageOptions& options);

#endif  // CALLAWAY_EXPORT_TV_PAGE_H_
