// Where one card stands in the standings and why: its place in its class
// and, for a tie, each step of the tie-break against the cards of the same
// score, up to the step that decided; for an NR card, the holes left empty.
#ifndef CALLAWAY_EXPLAIN_PLACE_TEXT_H_
#define CALLAWAY_EXPLAIN_PLACE_TEXT_H_

#include <cstddef>
#include <string>
#include <vector>

#include "results/standings.h"
#include "storage/tournament_file.h"

// The lines of `callaway explain` about the place of the card at
// file.records[record] (a card), ranked by computeStandings with `options`:
// - an NR card: the holes that are empty and that the card is not ranked;
// - a ranked card: "PLACE T12 OF 20 IN MENS MEMBER, NET 76", then, when
//   other cards of its block have the same score, those cards and each
//   step of the tie-break with this card's figure and the figures of the
//   cards still level with it there, up to the step that decided its place,
//   or "TIED ON COUNTBACK" when none did (with TieBreak::kNone: that equal
//   scores share the place).
// A record that is not a card gives no lines.
std::vector<std::string> placeText(const TournamentFile& file, std::size_t record,
                                   const StandingsOptions& options);

#endif  // CALLAWAY_EXPLAIN_PLACE_TEXT_H_
