#include "menu/run_program.h"

#include "io/program_end.h"
#include "menu/main_menu.h"

int runProgram(Program& program) {
  try {
    mainMenu(program);
  } catch (const ProgramEnd& end) {
    program.screen.flush();
    return end.status;
  }
}
