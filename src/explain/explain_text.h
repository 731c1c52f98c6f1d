// The working of one card's handicap, step by step, from the file's hole
// scores and pars, by the computation score entry uses.
#ifndef CALLAWAY_EXPLAIN_EXPLAIN_TEXT_H_
#define CALLAWAY_EXPLAIN_EXPLAIN_TEXT_H_

#include <string>
#include <vector>

#include "storage/tournament_file.h"

// The indexes in file.records of the cards (holdsCard) with player number
// `playerNumber`, in file order; empty when the player has no card.
std::vector<std::size_t> cardsOfPlayer(const TournamentFile& file, float playerNumber);

// The lines of `callaway explain` for `card`, without line ends: the
// player, the gross (the two nines' sum, holeTotals) and its offset over the
// course par, the table row used (or scratch, or beyond the table), each
// hole taken with its score and the value taken, the half hole marked, the
// deduction, the adjustment, the handicap and the net; then the file's own
// handicap and net, and a line saying so when they differ.
std::vector<std::string> explainText(const TournamentFile& file, const PlayerRecord& card);

#endif  // CALLAWAY_EXPLAIN_EXPLAIN_TEXT_H_
