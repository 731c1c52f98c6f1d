// Saving the tournament file, main-menu choice 4 and every 20th card.
#ifndef CALLAWAY_STORAGE_SAVE_TOURNAMENT_H_
#define CALLAWAY_STORAGE_SAVE_TOURNAMENT_H_

#include "model/program.h"

void saveTournament(Program& program);

#endif  // CALLAWAY_STORAGE_SAVE_TOURNAMENT_H_
