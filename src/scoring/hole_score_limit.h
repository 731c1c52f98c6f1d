// Which hole scores a card can take: its front, back and gross totals must
// be numbers that the tournament file (which writes seven significant
// digits) holds exactly.
#ifndef CALLAWAY_SCORING_HOLE_SCORE_LIMIT_H_
#define CALLAWAY_SCORING_HOLE_SCORE_LIMIT_H_

#include "model/holes.h"

// The significant digits (leading and trailing zeros not counted) of the
// exact sum of `score`'s holes `first` to `last`, each hole taken as the
// file writes it (numberText, seven significant digits), added without
// any rounding. 0 for a sum of 0; -1 when a score is not finite.
int exactTotalDigits(const HoleScores& score, int first, int last);

// Whether the card whose holes 1 to `hole` are `score` keeps front, back
// and gross totals that need at most seven significant digits, every
// score being finite. Later holes are not read: after a -1 that starts a
// card again they still hold the scores typed before it.
bool totalsFitTheFile(const HoleScores& score, int hole);

#endif  // CALLAWAY_SCORING_HOLE_SCORE_LIMIT_H_
