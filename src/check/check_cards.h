// A look through the cards of a tournament file before the prizes: typing
// slips, totals and handicaps that do not follow from the holes, doubled
// names and numbers, and cards that are missing.
#ifndef CALLAWAY_CHECK_CHECK_CARDS_H_
#define CALLAWAY_CHECK_CHECK_CARDS_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "prizes/prize_terms.h"
#include "storage/tournament_file.h"

struct CheckReport {
  // One line per finding, then the closing line.
  std::vector<std::string> lines;
  // The findings (lines before the closing one).
  int problems = 0;
};

// Checks `file`, its cards (holdsCard) in file order. The findings, in this
// order: the course (hole pars that do not add up to the course par, a
// hole par outside 3 to 6); then per card, "PLAYER n NAME: what": an
// incomplete card with its holes of 0, a hole score that is not a whole
// number from 1 to three times its par, front nine, back nine or gross that
// are not the sums of the holes (holeTotals), a handicap or net other than
// computeCallaway gives from the holes and the file's pars (each compared
// as the file writes a number, to seven digits), a class code other than 1 to 4,
// a player number that is not a whole number from 1 up; then numbers that
// two or more cards share, names (blanks at either end and letter case
// ignored) on two or more numbers, and the numbers between the first and
// the last card without a card ("NO CARD FOR 7, 15, 20-25", runs of three
// or more joined, as many lines as the list needs), and each of
// `sidePrizes` whose player number has no card ("SIDE PRIZE NAME: NO CARD
// FOR PLAYER n"). The closing line is "NO
// PROBLEMS FOUND IN n CARDS", or "n PROBLEMS FOUND IN m CARDS". Linear in
// the cards but for sorting numbers out of order.
CheckReport checkCards(const TournamentFile& file, const std::vector<SidePrize>& sidePrizes = {});
// checkCards, each line handed to `show` as it is made, the closing line
// last, for a command that shows them at once; gives the findings' number.
int checkCards(const TournamentFile& file, const std::vector<SidePrize>& sidePrizes,
               const std::function<void(std::string_view)>& show);

#endif  // CALLAWAY_CHECK_CHECK_CARDS_H_
