// Player score entry, main-menu choice 3.
#ifndef CALLAWAY_SCORING_ENTER_SCORES_H_
#define CALLAWAY_SCORING_ENTER_SCORES_H_

#include "program/program.h"

// Clears the screen and, once a tournament exists (otherwise it says so and
// returns), asks for a player number that addresses a slot from 1 to the
// tables' last, then takes cards from that slot on: name, class code, the
// 18 hole scores, the Callaway handicap and net score written into the
// slot, a backup save at every twentieth player number, and on to the next
// slot. Returns when the operator types "END", "NO" or "S", or when the
// tables are full. A card left with "NO", "END" or "S" (also after "N" at a
// confirmation) leaves its slot as it was before the card was started;
// "END" and "S" then mark a slot without a card with the stop mark. A
// number that addresses no such slot (0 and text without a number
// included), a class code other than 1 to 4, or a hole score that would
// give a total of more than seven significant digits is asked for again.
// Each confirmed card is appended to the journal before its handicap and
// net score are shown; a journal that cannot be written shows its error
// and entry goes on. Throws ProgramEnd{0} at the end of keyboard input.
void enterScores(Program& program);

#endif  // CALLAWAY_SCORING_ENTER_SCORES_H_
