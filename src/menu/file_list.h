// The list of the files in the current directory, main-menu choice 9.
#ifndef CALLAWAY_MENU_FILE_LIST_H_
#define CALLAWAY_MENU_FILE_LIST_H_

#include "program/program.h"

// Clears the screen, lists the directory and waits for a line. When the
// directory cannot be listed, shows the error text and waits instead.
void listFiles(Program& program);

#endif  // CALLAWAY_MENU_FILE_LIST_H_
