// The screen of short instructions, main-menu choice 1.
#ifndef CALLAWAY_MENU_INSTRUCTIONS_H_
#define CALLAWAY_MENU_INSTRUCTIONS_H_

#include "program/program.h"

// Clears the screen, shows the 23 lines and waits for a line at the prompt
// in column 50.
void showInstructions(Program& program);

#endif  // CALLAWAY_MENU_INSTRUCTIONS_H_
