// The Callaway handicap of one card: the worst holes of the card taken off
// by how far the gross lies above the course par, plus an adjustment.
#ifndef CALLAWAY_SCORING_CALLAWAY_H_
#define CALLAWAY_SCORING_CALLAWAY_H_

#include <array>
#include <optional>

#include "model/holes.h"
#include "model/state.h"

// What a Callaway computation deducted, for score entry's deduction line.
struct CallawayDisplay {
  float holesToDeduct = 0;
  std::array<float, 11> deductedHoles{};  // positions 1 to 10
  float deductedTotal = 0;
  float adjustment = 0;
};

// What one card gives.
struct CallawayResult {
  float handicap = 0;
  float netScore = 0;
  // Holes 1 to 16 capped at double par, the deducted holes at 0. Empty when
  // the card is scratch or beyond the table, which need no capped scores.
  std::optional<CappedScores> cappedScore;
  CallawayDisplay display;
  // The hole each value of display.deductedHoles was taken from (positions
  // 1 to 10): the first hole that held it when it was taken; 0 where no
  // hole had a value of 0 or more left.
  std::array<int, 11> deductedHoleNumber{};
};

// Computes the handicap of a card from its hole scores (holes 1 to 16 are
// read; 17 and 18 count only through the gross), the hole pars (1 to 16),
// the course par and the card's gross score. Every input is taken as it
// stands: fractions, zeros and negative values give a result too.
CallawayResult computeCallaway(const HoleScores& holeScore, const HoleScores& holePar,
                               float coursePar, float grossScore);

// Computes the handicap and net score of the card in the current slot
// (state.slot, a slot of the tables) from its hole scores, its grossScore
// and the tournament's pars; writes the slot's handicap, netScore and
// cappedScore and returns the deduction for score entry to show. A scratch
// card or one beyond the table leaves the slot's cappedScore as it was and
// returns a display of zeros.
CallawayDisplay computeCallawayHandicap(State& state);

#endif  // CALLAWAY_SCORING_CALLAWAY_H_
