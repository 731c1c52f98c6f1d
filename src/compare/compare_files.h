// Two tournament files compared card by card, by player number: a second
// typing of the same cards, or a backup against the final save.
#ifndef CALLAWAY_COMPARE_COMPARE_FILES_H_
#define CALLAWAY_COMPARE_COMPARE_FILES_H_

#include <string>
#include <vector>

#include "storage/tournament_file.h"

struct CompareReport {
  // One line per difference, then the closing line.
  std::vector<std::string> lines;
  // The differences (lines before the closing one).
  int differences = 0;
};

// Compares `a` (named `nameA` in the lines) with `b`. First the settings
// that differ ("TITLE: X -> Y", "COURSE", "COURSE PAR", "HOLE 7 PAR"); then
// each player number held by two or more cards of one file ("A: PLAYER 4
// IS ON 2 CARDS, NOT COMPARED"); then, by player number from the lowest,
// the cards (holdsCard) only in one file ("PLAYER 7 NAME: ONLY IN A") and for
// a card in both every field that differs, "PLAYER n NAME: FIELD: x -> y"
// with the name of `a`: NAME, CLASS, HOLE 1 to HOLE 18, FRONT NINE, BACK
// NINE, GROSS, HANDICAP, NET. The closing line is "NO DIFFERENCES BETWEEN
// A AND B" or "n DIFFERENCES BETWEEN A AND B". O(n log n) in the cards.
CompareReport compareFiles(const TournamentFile& a, const std::string& nameA,
                           const TournamentFile& b, const std::string& nameB);

#endif  // CALLAWAY_COMPARE_COMPARE_FILES_H_
