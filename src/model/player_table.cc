#include "model/player_table.h"

#include <cstddef>
#include <type_traits>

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
}

void allocateTables(const Tournament& tournament, PlayerTable& players) {
  int limit = static_cast<int>(wholeNumber(tournament.maxPlayers));
  forEachTable(players, static_cast<std::size_t>(limit) + 1, [](auto& table, std::size_t size) {
    table.assign(size, typename std::decay_t<decltype(table)>::value_type{});
  });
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
  forEachTable(players, slots, [](auto& table, std::size_t size) { table.reserve(size); });
  forEachTable(players, slots, [](auto& table, std::size_t size) { table.resize(size); });
  players.slotLimit = slotLimit;
}
