#include "setup/setup_tournament.h"

#include <new>

#include "input/input_values.h"
#include "input/notice.h"
#include "io/print_items.h"
#include "model/holes.h"
#include "model/player_table.h"
#include "model/rounding.h"
#include "program/journal_writer.h"
#include "text/number_text.h"

namespace {

// A quarter more slots than players, for the late entries of the day.
constexpr float kSlotReserve = 1.25f;
// The most players whose slots the tables can hold.
constexpr float kMostPlayers = kMaxSlots / kSlotReserve;

// Asks for the number of players until it gives a number of slots the
// tables can hold, and returns that number of slots.
float askMaxPlayers(Program& program) {
  for (;;) {
    float players = inputNumber(program.console(), "NUMBER OF PLAYERS:                  ");
    float maxPlayers = intOf(players * kSlotReserve);
    if (maxPlayers >= 0 && maxPlayers <= static_cast<float>(kMaxSlots)) return maxPlayers;
    print(program.screen)
        .text("NUMBER OF PLAYERS MUST BE FROM 0 TO" + numberText(kMostPlayers))
        .endLine();
  }
}

// Asks for the course par and the 18 hole pars once; whether the pars add
// up to the course par.
bool askPars(Program& program) {
  Tournament& t = program.state.tournament;
  t.coursePar = inputNumber(program.console(), "THE PAR FOR THE COURSE:         ");
  print(program.screen).text("ENTER THE COURSE PARS FOR EACH HOLE").endLine();
  for (int h = 1; h <= kHoles; ++h) {
    print(program.screen).number(static_cast<float>(h));
    t.holePar[h] = inputNumber(program.console(), "  ");
  }
  float sum = 0;
  for (int h = 1; h <= kHoles; ++h) sum += t.holePar[h];
  return sum == t.coursePar;
}

}  // namespace

void setupTournament(Program& program) {
  Tournament& t = program.state.tournament;
  PlayerTable& players = program.state.players;
  // The run's first tournament starts the run's journal.
  bool firstTournament = !players.exists();
  program.screen.clearScreen();
  program.screen.endLine();
  program.screen.endLine();
  t.tournamentTitle = inputText(program.console(), "THE TITLE OF YOUR TOURNAMENT:       ");
  t.maxPlayers = askMaxPlayers(program);
  t.courseName = inputText(program.console(), "NAME OF THE COURSE:                 ");
  while (!askPars(program)) {
    print(program.screen).text(" OOPS, PARS DO NOT ADD UP!!").endLine();
  }
  // Walk-ins: a setup for more players than the tables hold grows them.
  try {
    growTables(players, static_cast<int>(t.maxPlayers));
  } catch (const std::bad_alloc&) {
    // The settings have changed all the same.
    journalMissed(program);
    throw;
  }
  IoStatus journaled = journalSetup(program, firstTournament);
  showJournalStatus(program, journaled);
}
