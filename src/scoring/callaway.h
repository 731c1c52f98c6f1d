// The Callaway handicap of one card: the worst holes of the card taken off
// by how far the gross lies above the course par, plus an adjustment.
#ifndef CALLAWAY_SCORING_CALLAWAY_H_
#define CALLAWAY_SCORING_CALLAWAY_H_

#include "model/state.h"

// Computes the handicap and net score of the card in the current slot
// (state.slot, a slot of the tables) from its hole scores, its grossScore
// and the tournament's pars; writes the slot's handicap, netScore and
// cappedScore and leaves the deduction in state.callaway.
void computeCallawayHandicap(State& state);

#endif  // CALLAWAY_SCORING_CALLAWAY_H_
