#include "storage/save_tournament.h"

// Not built yet: the menu comes again.
void saveTournament(Program&) {}
