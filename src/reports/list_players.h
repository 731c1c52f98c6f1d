// The player score listing on the screen (choice 6) or the printer (7).
#ifndef CALLAWAY_REPORTS_LIST_PLAYERS_H_
#define CALLAWAY_REPORTS_LIST_PLAYERS_H_

#include "program/program.h"

void listPlayers(Program& program);

#endif  // CALLAWAY_REPORTS_LIST_PLAYERS_H_
