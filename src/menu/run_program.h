// The whole run: the main menu until the program ends, and the one place
// where that end is caught.
#ifndef CALLAWAY_MENU_RUN_PROGRAM_H_
#define CALLAWAY_MENU_RUN_PROGRAM_H_

#include "program/program.h"

// Runs the main menu on the program's devices and returns the exit status:
// 0 after choice 10 or the end of input.
int runProgram(Program& program);

// The program as it starts: first the screen of cards waiting to be
// recovered, when the journal holds any (showWaitingCards), then
// runProgram.
int startProgram(Program& program);

#endif  // CALLAWAY_MENU_RUN_PROGRAM_H_
