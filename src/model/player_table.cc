#include "model/player_table.h"

#include "model/rounding.h"

void PlayerTable::clearSlot(int s) {
  playerNumber[s] = 0;
  holeScore[s] = {};
  playerName[s].clear();
  cappedScore[s] = {};
  frontNine[s] = backNine[s] = grossScore[s] = handicap[s] = netScore[s] = 0;
  classCode[s] = 0;
}

void allocateTables(const Tournament& tournament, PlayerTable& players) {
  int limit = static_cast<int>(wholeNumber(tournament.maxPlayers));
  std::size_t slots = static_cast<std::size_t>(limit) + 1;
  players.playerNumber.assign(slots, 0);
  players.holeScore.assign(slots, {});
  players.playerName.assign(slots + 1, "");
  players.cappedScore.assign(slots, {});
  players.frontNine.assign(slots, 0);
  players.backNine.assign(slots, 0);
  players.grossScore.assign(slots, 0);
  players.handicap.assign(slots, 0);
  players.netScore.assign(slots, 0);
  players.classCode.assign(slots, 0);
  players.slotLimit = limit;
}
