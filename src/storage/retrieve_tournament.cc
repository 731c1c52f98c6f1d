#include "storage/retrieve_tournament.h"

// Not built yet: the menu comes again.
void retrieveTournament(Program&) {}
