// Saving the tournament file, main-menu choice 4 and every 20th card.
#ifndef CALLAWAY_STORAGE_SAVE_TOURNAMENT_H_
#define CALLAWAY_STORAGE_SAVE_TOURNAMENT_H_

#include "program/program.h"

// Asks for a file name and replaces that file, atomically, with the whole
// tournament; then names the slot after the last one saved "FINAL" in
// memory and appends the save to the journal. Before any setup or retrieve
// it tells the operator so and returns. A failed write shows its error text ("Out of memory" when
// the memory runs out while the file is composed) and returns with the earlier file of that name
// and the tournament in memory as they were (no "FINAL" stored). Throws ProgramEnd{0} at the end of
// keyboard input.
void saveTournament(Program& program);

#endif  // CALLAWAY_STORAGE_SAVE_TOURNAMENT_H_
