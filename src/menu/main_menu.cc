#include "menu/main_menu.h"

#include <new>

#include "input/input_values.h"
#include "input/notice.h"
#include "io/clock_text.h"
#include "io/file_errors.h"
#include "io/print_items.h"
#include "io/program_end.h"
#include "menu/file_list.h"
#include "menu/instructions.h"
#include "model/rounding.h"
#include "reports/list_players.h"
#include "reports/statistics_report.h"
#include "scoring/enter_scores.h"
#include "setup/setup_tournament.h"
#include "storage/retrieve_tournament.h"
#include "storage/save_tournament.h"

namespace {

constexpr const char* kChoiceLines[] = {
    "  1 = INSTRUCTIONS FOR CALLAWAY SCORING",
    "  2 = SET UP TOURNAMENT TITLE, NUMBER OF PLAYERS AND COURSE PARS",
    "  3 = ENTER PLAYERS SCORES FOR EACH HOLE.",
    "  4 = SAVE DETAILS ON DISK FILE....USE FREQUENTLY.",
    "  5 = RETRIEVE DETAILS FROM DISK FILE. USE LATEST FILENAME.",
    "  6 = VIEW PLAYER SCORES AND STATISTICS.   ",
    "  7 = PRINT THE PLAYER INFORMATION AND SCORES.",
    "  8 = PRINT TOURNAMENT STATISTICS/FINAL REPORT.",
    "  9 = TO SEE THE FILES ON THE DISKETTE...   ",
    " 10 = EXIT ROUTINE..... HAVE YOU SAVED YOUR FILE??     ",
};

void showMenu(Program& program) {
  OutputDevice& screen = program.screen;
  const Tournament& t = program.state.tournament;
  screen.clearScreen();
  print(screen)
      .text(t.tournamentTitle)
      .text(" AT ")
      .text(t.courseName)
      .text(" WITH ")
      .number(t.maxPlayers)
      .text("PLAYERS MAXIMUM")
      .endLine();
  screen.endLine();
  screen.endLine();
  LocalTime now = program.clock.now();
  print(screen)
      .text("SELECTION MENU")
      .zone()
      .text(dateText(now))
      .zone()
      .text(timeText(now))
      .endLine();
  screen.endLine();
  screen.endLine();
  for (const char* line : kChoiceLines) print(screen).text(line).endLine();
  screen.endLine();
}

// The listing's target for the choice as typed: 6 the screen, 7 the
// printer. A choice that only rounds to 6 or 7 reaches the listing, which
// then lists on neither, as the program always has.
ListingTarget listingTarget(float menuChoice) {
  if (menuChoice == 6) return ListingTarget::kScreen;
  if (menuChoice == 7) return ListingTarget::kPrinter;
  return ListingTarget::kNeither;
}

}  // namespace

void runChoice(Program& program, float menuChoice) {
  float choice = wholeNumber(menuChoice);
  if (choice == 1) {
    showInstructions(program);
  } else if (choice == 2) {
    setupTournament(program);
  } else if (choice == 3) {
    enterScores(program);
  } else if (choice == 4) {
    saveTournament(program);
  } else if (choice == 5) {
    retrieveTournament(program);
  } else if (choice == 6 || choice == 7) {
    listPlayers(program, listingTarget(menuChoice));
  } else if (choice == 8) {
    printStatisticsReport(program);
  } else if (choice == 9) {
    listFiles(program);
  } else if (choice == 10) {
    throw ProgramEnd{0};
  }
  // 0, 11 to 255 and anything beyond run nothing: the menu comes again.
}

void mainMenu(Program& program) {
  for (;;) {
    showMenu(program);
    float menuChoice = inputNumber(program.console(), "ENTER YOUR SELECTION:   ");
    try {
      runChoice(program, menuChoice);
    } catch (const std::bad_alloc&) {
      // Running out of memory (tables too large for the machine, say) ends
      // the dialogue like a file error, never the program with the day's
      // tournament in it.
      showError(program.console(), IoStatus::error(kOutOfMemory));
    }
  }
}
