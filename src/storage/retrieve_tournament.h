// Retrieving a tournament file, main-menu choice 5.
#ifndef CALLAWAY_STORAGE_RETRIEVE_TOURNAMENT_H_
#define CALLAWAY_STORAGE_RETRIEVE_TOURNAMENT_H_

#include "program/program.h"

// The players the first retrieve of a run makes room for at least.
inline constexpr int kRetrieveSlots = 250;

// Shows an empty line and the directory listing, asks for a file name, reads
// the whole file and only then loads it: the settings (maxPlayers takes the
// file's value), the records packed into slots 1, 2, 3 ..., lastSlot at the
// last record, every later slot cleared. When the tables do not exist yet
// it allocates them for at least kRetrieveSlots slots and every record of
// the file. A file that cannot be read shows its error text ("Out of
// memory" when the memory runs out on the way), and a file with more
// records than existing tables hold is refused with a notice as soon as
// the reading meets the first record too many; either way the tournament
// in memory stays as it was (tables of kRetrieveSlots slots are made when
// none existed). Throws ProgramEnd{0} at the end of keyboard input.
void retrieveTournament(Program& program);

#endif  // CALLAWAY_STORAGE_RETRIEVE_TOURNAMENT_H_
