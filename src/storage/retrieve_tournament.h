// Retrieving a tournament file, main-menu choice 5.
#ifndef CALLAWAY_STORAGE_RETRIEVE_TOURNAMENT_H_
#define CALLAWAY_STORAGE_RETRIEVE_TOURNAMENT_H_

#include "model/program.h"

void retrieveTournament(Program& program);

#endif  // CALLAWAY_STORAGE_RETRIEVE_TOURNAMENT_H_
