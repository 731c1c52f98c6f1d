// The main menu: the tournament header, the date and time, the ten choices,
// and the dispatch to the dialogue chosen.
#ifndef CALLAWAY_MENU_MAIN_MENU_H_
#define CALLAWAY_MENU_MAIN_MENU_H_

#include "program/program.h"

// Shows the menu and runs the chosen dialogues until the program ends
// (choice 10 or the end of input throws ProgramEnd). A dialogue that runs
// out of memory ends as one with a file error does: "Out of memory" is
// shown with "PRESS RETURN TO CONTINUE", and the menu comes again. Never
// returns.
[[noreturn]] void mainMenu(Program& program);

// Runs the dialogue of the choice typed (menuChoice rounded to the nearest
// whole number, halves to even); nothing for 0, below 0 or above 9 but 10,
// which ends the program.
void runChoice(Program& program, float menuChoice);

#endif  // CALLAWAY_MENU_MAIN_MENU_H_
