// The player score listing on the screen (choice 6) or the printer (7).
#ifndef CALLAWAY_REPORTS_LIST_PLAYERS_H_
#define CALLAWAY_REPORTS_LIST_PLAYERS_H_

#include "program/program.h"

// Where the listing goes.
enum class ListingTarget {
  kScreen,
  kPrinter,
  // Nowhere: the range is asked for and nothing is listed (the menu's
  // choice for a number that rounds to 6 or 7 without being it, 6.4 say).
  kNeither,
};

// Once a tournament exists (otherwise it says so and returns), asks for the
// first and last player numbers and lists every slot between them that
// holds a card and is not the "FINAL" slot on `target`: on the printer with
// the title and heading before slot 1. Numbers beyond the tables are passed
// over; a printer error is shown and ends the listing. Waits for Return at
// the end. Throws ProgramEnd{0} at the end of keyboard input.
void listPlayers(Program& program, ListingTarget target);

#endif  // CALLAWAY_REPORTS_LIST_PLAYERS_H_
