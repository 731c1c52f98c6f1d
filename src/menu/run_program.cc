#include "menu/run_program.h"

#include "io/program_end.h"
#include "menu/main_menu.h"
#include "menu/waiting_cards.h"

namespace {

// Runs `run` (which ends only by ProgramEnd) and returns the exit status.
template <typename Run>
int untilTheEnd(Program& program, Run run) {
  try {
    run();
  } catch (const ProgramEnd& end) {
    program.screen.flush();
    return end.status;
  }
  return 0;  // not reached: the menu never returns
}

}  // namespace

int runProgram(Program& program) {
  return untilTheEnd(program, [&program] { mainMenu(program); });
}

int startProgram(Program& program) {
  return untilTheEnd(program, [&program] {
    showWaitingCards(program);
    mainMenu(program);
  });
}
