// Player score entry, main-menu choice 3.
#ifndef CALLAWAY_SCORING_ENTER_SCORES_H_
#define CALLAWAY_SCORING_ENTER_SCORES_H_

#include "program/program.h"

void enterScores(Program& program);

#endif  // CALLAWAY_SCORING_ENTER_SCORES_H_
