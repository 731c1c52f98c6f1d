/*
 * Checks the player tables before a dialogue uses them; callers stop on false.
 */
#include "program/tournament_ready.h"

#include "input/notice.h"

bool tournamentReady(Program& program) {
  if (program.state.players.exists()) return true;
  showNotice(program.console(), "NO TOURNAMENT YET: SET UP (2) OR RETRIEVE (5) ONE FIRST");
  return false;
}
