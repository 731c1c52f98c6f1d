#include "reports/list_players.h"

// Not built yet: the menu comes again.
void listPlayers(Program&) {}
