// The guard of the dialogues that need a tournament.
#ifndef CALLAWAY_PROGRAM_TOURNAMENT_READY_H_
#define CALLAWAY_PROGRAM_TOURNAMENT_READY_H_

#include "program/program.h"

// Whether the player tables exist; when they do not, tells the operator to
// set up or retrieve a tournament first (a notice) and returns false.
bool tournamentReady(Program& program);

#endif  // CALLAWAY_PROGRAM_TOURNAMENT_READY_H_
