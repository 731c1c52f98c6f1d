#include "setup/setup_tournament.h"

// Not built yet: the menu comes again.
void setupTournament(Program&) {}
