// The tournament setup dialogue, main-menu choice 2.
#ifndef CALLAWAY_SETUP_SETUP_TOURNAMENT_H_
#define CALLAWAY_SETUP_SETUP_TOURNAMENT_H_

#include "model/program.h"

void setupTournament(Program& program);

#endif  // CALLAWAY_SETUP_SETUP_TOURNAMENT_H_
