#include "storage/place_tournament.h"

#include <algorithm>
#include <utility>

#include "model/rounding.h"

namespace {

// The slot a player number names when it is a whole number from 1 to
// `limit`; 0 otherwise. Compared as floats, so that no number far beyond
// the tables is ever converted to int.
int slotNamed(float number, int limit) {
  if (!(number >= 1 && number <= static_cast<float>(limit))) return 0;
  if (number != wholeNumber(number)) return 0;
  return static_cast<int>(number);
}

// Allocates nothing (the name is moved), so that running out of memory
// cannot leave a tournament half loaded.
void loadRecord(PlayerTable& players, int s, PlayerRecord& record) {
  // A record without scores (the closing record, or one cut short) must not
  // keep the scores of whoever held the slot before.
  players.clearSlot(s);
  if (record.hasScores) {
    putCardInSlot(players, s, std::move(record));
    return;
  }
  players.playerNumber[s] = record.playerNumber;
  players.playerName[s] = std::move(record.playerName);
  players.classCode[s] = record.classCode;
}

// The slots the file's header promises: its maxPlayers as a whole number,
// 0 to kMaxSlots.
int headerSlots(const TournamentFile& file) {
  return static_cast<int>(
      std::clamp(wholeNumber(file.maxPlayers), 0.0f, static_cast<float>(kMaxSlots)));
}

// The highest player number that keeps its slot: up to the tables' last
// slot (kRetrieveSlots before any tables exist) or the file's maxPlayers,
// whichever is larger, at most kMaxSlots.
int numberLimit(const PlayerTable& players, const TournamentFile& file) {
  int tables = players.exists() ? players.slotLimit : kRetrieveSlots;
  return std::max(tables, headerSlots(file));
}

}  // namespace

RecordPlacement placeRecords(const TournamentFile& file, int numberLimit) {
  RecordPlacement placement;
  std::size_t players = file.records.size() - (file.closingRecordMet ? 1 : 0);
  // Slots 1 to numberLimit taken so far; a slot above it is only ever
  // taken as the next after the highest, so the highest tells the rest.
  std::vector<bool> taken(static_cast<std::size_t>(std::max(numberLimit, 0)) + 1, false);
  int highest = 0;
  for (std::size_t i = 0; i < players; ++i) {
    int s = slotNamed(file.records[i].playerNumber, numberLimit);
    if (s == 0 || taken[static_cast<std::size_t>(s)]) {
      if (highest >= kMaxSlots) {
        placement.tooMany = true;
        return placement;
      }
      s = highest + 1;
    }
    if (s <= numberLimit) taken[static_cast<std::size_t>(s)] = true;
    highest = std::max(highest, s);
    placement.slots.push_back(s);
  }
  placement.highestSlot = highest;
  placement.lastSlot = highest;
  if (file.closingRecordMet && highest < kMaxSlots) {
    placement.slots.push_back(highest + 1);
    placement.highestSlot = placement.lastSlot = highest + 1;
  }
  return placement;
}

bool placeTournament(State& state, TournamentFile& file) {
  PlayerTable& players = state.players;
  int tables = players.exists() ? players.slotLimit : kRetrieveSlots;
  RecordPlacement placement = placeRecords(file, numberLimit(players, file));
  if (placement.tooMany) return false;

  // The last allocation: from here on nothing can fail. The menu shows the
  // header's maxPlayers, so every number up to it must have its slot.
  growTables(players, std::max({tables, placement.highestSlot, headerSlots(file)}));
  Tournament& t = state.tournament;
  t.tournamentTitle = std::move(file.tournamentTitle);
  t.maxPlayers = file.maxPlayers;
  t.courseName = std::move(file.courseName);
  t.coursePar = file.coursePar;
  t.holePar = file.holePar;
  // No player of an earlier tournament may stay in a slot the file leaves.
  for (int s = 1; s <= players.slotLimit; ++s) players.clearSlot(s);
  players.playerName[players.slotLimit + 1].clear();
  for (std::size_t i = 0; i < placement.slots.size(); ++i) {
    loadRecord(players, placement.slots[i], file.records[i]);
  }
  t.lastSlot = static_cast<float>(placement.lastSlot);
  return true;
}

bool fitsNewTables(const TournamentFile& file) {
  return !placeRecords(file, numberLimit(PlayerTable{}, file)).tooMany;
}
