// The tournament setup dialogue, main-menu choice 2: the title, the number
// of players, the course and its pars; the player tables the first time.
#ifndef CALLAWAY_SETUP_SETUP_TOURNAMENT_H_
#define CALLAWAY_SETUP_SETUP_TOURNAMENT_H_

#include "program/program.h"

// Asks for the settings of the day and stores them in the tournament:
// maxPlayers gets the number of players plus a quarter (rounded down), and
// a number of players that would give fewer than 0 or more than kMaxSlots
// slots is refused and asked again. The course par and the 18 hole pars are
// asked again until the pars add up to the course par. Allocates the player
// tables when they do not exist yet, and grows them when they have fewer
// than maxPlayers slots, keeping every player in them. Then appends the
// setup to the journal (the run's first setup or retrieve starts a new
// journal); a journal that cannot be written shows its error. Throws
// ProgramEnd at the end of keyboard input.
void setupTournament(Program& program);

#endif  // CALLAWAY_SETUP_SETUP_TOURNAMENT_H_
