// Retrieving a tournament file, main-menu choice 5.
#ifndef CALLAWAY_STORAGE_RETRIEVE_TOURNAMENT_H_
#define CALLAWAY_STORAGE_RETRIEVE_TOURNAMENT_H_

#include "program/program.h"

// Shows an empty line and the directory listing, asks for a file name, reads
// the whole file and only then loads it (storage/place_tournament.h: each
// player in the slot of its number, the tables grown to hold the file) and
// appends it to the journal, which the run's first tournament starts. A
// file that cannot be read shows its error text ("Out of memory" when the
// memory runs out on the way), and one with more players than any tables
// can hold is refused with a notice as soon as the reading meets the first
// player too many; either way nothing changes, not even tables made.
// Throws ProgramEnd{0} at the end of keyboard input.
void retrieveTournament(Program& program);

#endif  // CALLAWAY_STORAGE_RETRIEVE_TOURNAMENT_H_
