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

void growTables(PlayerTable& players, int slotLimit) {
  if (!players.exists()) {
    Tournament sized;
    sized.maxPlayers = static_cast<float>(slotLimit);
    allocateTables(sized, players);
    return;
  }
  if (slotLimit <= players.slotLimit) return;
  std::size_t slots = static_cast<std::size_t>(slotLimit) + 1;
  // Every allocation first: running out of memory leaves the tables as
  // they were, never some tables longer than others.
  players.playerNumber.reserve(slots);
  players.holeScore.reserve(slots);
  players.playerName.reserve(slots + 1);
  players.cappedScore.reserve(slots);
  players.frontNine.reserve(slots);
  players.backNine.reserve(slots);
  players.grossScore.reserve(slots);
  players.handicap.reserve(slots);
  players.netScore.reserve(slots);
  players.classCode.reserve(slots);
  players.playerNumber.resize(slots, 0);
  players.holeScore.resize(slots, {});
  players.playerName.resize(slots + 1);
  players.cappedScore.resize(slots, {});
  players.frontNine.resize(slots, 0);
  players.backNine.resize(slots, 0);
  players.grossScore.resize(slots, 0);
  players.handicap.resize(slots, 0);
  players.netScore.resize(slots, 0);
  players.classCode.resize(slots, 0);
  players.slotLimit = slotLimit;
}
