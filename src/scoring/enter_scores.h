// Player score entry, main-menu choice 3.
#ifndef CALLAWAY_SCORING_ENTER_SCORES_H_
#define CALLAWAY_SCORING_ENTER_SCORES_H_

#include "program/program.h"

// Asks for a player number and takes cards from there, one after another,
// until the operator stops. Each confirmed card is appended to the journal
// before its handicap and net score are shown (a journal that cannot be
// written shows its error once and entry goes on), and every card whose
// player number is a multiple of 20 is followed by a save. Throws
// ProgramEnd at the end of keyboard input.
void enterScores(Program& program);

#endif  // CALLAWAY_SCORING_ENTER_SCORES_H_
