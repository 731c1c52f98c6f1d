#include "model/player_table.h"

#include <cstddef>
#include <type_traits>
#include <utility>

#include "model/rounding.h"

namespace {

// Calls `each(table, size)` for every one of the tables, with the size it
// takes for `slots` slots: playerName has one more. The one list of the
// tables, so that none is ever left out of a change of size.
template <typename Each>
void forEachTable(PlayerTable& players, std::size_t slots, Each each) {
  each(players.playerNumber, slots);
  each(players.holeScore, slots);
  each(players.playerName, slots + 1);
  each(players.cappedScore, slots);
  each(players.frontNine, slots);
  each(players.backNine, slots);
  each(players.grossScore, slots);
  each(players.handicap, slots);
  each(players.netScore, slots);
  each(players.classCode, slots);
}

}  // namespace

void PlayerTable::clearSlot(int s) {
  forEachTable(*this, 0, [s](auto& table, std::size_t) { table[s] = {}; });
  changes.mark(s);
}

Card cardInSlot(const PlayerTable& players, int s) {
  Card card;
  copyCardInSlot(players, s, card);
  return card;
}

void copyCardInSlot(const PlayerTable& players, int s, Card& card) {
  card.playerNumber = players.playerNumber[s];
  card.playerName = players.playerName[s];
  card.classCode = players.classCode[s];
  card.holeScore = players.holeScore[s];
  card.frontNine = players.frontNine[s];
  card.backNine = players.backNine[s];
  card.grossScore = players.grossScore[s];
  card.handicap = players.handicap[s];
  card.netScore = players.netScore[s];
}

void putCardInSlot(PlayerTable& players, int s, Card card) {
  players.changes.mark(s);
  players.playerNumber[s] = card.playerNumber;
  players.playerName[s] = std::move(card.playerName);
  players.classCode[s] = card.classCode;
  players.holeScore[s] = card.holeScore;
  players.frontNine[s] = card.frontNine;
  players.backNine[s] = card.backNine;
  players.grossScore[s] = card.grossScore;
  players.handicap[s] = card.handicap;
  players.netScore[s] = card.netScore;
}

void allocateTables(const Tournament& tournament, PlayerTable& players) {
  int limit = static_cast<int>(wholeNumber(tournament.maxPlayers));
  forEachTable(players, static_cast<std::size_t>(limit) + 1, [](auto& table, std::size_t size) {
    table.assign(size, typename std::decay_t<decltype(table)>::value_type{});
  });
  players.slotLimit = limit;
  players.changes.markAll();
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
  forEachTable(players, slots, [](auto& table, std::size_t size) { table.reserve(size); });
  forEachTable(players, slots, [](auto& table, std::size_t size) { table.resize(size); });
  players.slotLimit = slotLimit;
}
