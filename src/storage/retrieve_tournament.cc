#include "storage/retrieve_tournament.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "io/directory_listing.h"
#include "io/file_errors.h"
#include "io/input_values.h"
#include "io/notice.h"
#include "io/print_items.h"
#include "io/text_file.h"
#include "storage/tournament_file.h"

namespace {

// A retrieve that fails before any tables exist still leaves them made, as
// for an empty tournament of kRetrieveSlots players.
void allocateEmptyTables(State& state) {
  if (state.players.exists()) return;
  state.tournament.maxPlayers = kRetrieveSlots;
  allocateTables(state.tournament, state.players);
}

// Allocates nothing (the name is moved), so that running out of memory
// cannot leave a tournament half loaded.
void loadRecord(PlayerTable& players, int s, PlayerRecord& record) {
  // A record without scores (the closing record, or one cut short) must not
  // keep the scores of whoever held the slot before.
  players.clearSlot(s);
  players.playerNumber[s] = record.playerNumber;
  players.playerName[s] = std::move(record.playerName);
  players.classCode[s] = record.classCode;
  if (!record.hasScores) return;
  players.holeScore[s] = record.holeScore;
  players.frontNine[s] = record.frontNine;
  players.backNine[s] = record.backNine;
  players.grossScore[s] = record.grossScore;
  players.handicap[s] = record.handicap;
  players.netScore[s] = record.netScore;
}

void load(State& state, TournamentFile& file) {
  Tournament& t = state.tournament;
  PlayerTable& players = state.players;
  t.tournamentTitle = std::move(file.tournamentTitle);
  t.maxPlayers = file.maxPlayers;
  t.courseName = std::move(file.courseName);
  t.coursePar = file.coursePar;
  t.holePar = file.holePar;
  int loaded = static_cast<int>(file.records.size());
  for (int s = 1; s <= loaded; ++s) loadRecord(players, s, file.records[s - 1]);
  t.lastSlot = static_cast<float>(loaded);
  // No player of an earlier tournament may stay behind the file's last one.
  for (int s = loaded + 1; s <= players.slotLimit; ++s) players.clearSlot(s);
  players.playerName[players.slotLimit + 1].clear();
}

}  // namespace

void retrieveTournament(Program& program) {
  State& state = program.state;
  OutputDevice& screen = program.screen;
  print(screen).endLine();
  IoStatus listing = listDirectory(screen, program.files);
  // The operator can still type a name the listing could not show.
  if (!listing.isOk()) print(screen).text(listing.text()).endLine();
  std::string name = inputText(program.console(), "SELECT YOUR FILE FROM ABOVE:   ");

  // Slots 1 up take the records (slot 0 is never loaded), so the file may
  // hold as many players as the tables have slots from 1 up, or as the
  // first tables of a run can be given.
  std::size_t limit = static_cast<std::size_t>(
      state.players.exists() ? state.players.slotLimit : kMaxSlots);
  std::string bytes;
  TournamentFile file;
  std::size_t needed = 0;
  IoStatus status;
  try {
    status = openForReading(program.files, name, bytes);
    if (status.isOk()) status = readTournament(std::move(bytes), file, limit);
    // The first tables of a run are sized for the file, as far as tables
    // can go; a file beyond that is refused below like one too large for
    // existing tables.
    needed = file.records.size();
    if (status.isOk() && !state.players.exists() &&
        needed <= static_cast<std::size_t>(kMaxSlots)) {
      state.tournament.maxPlayers =
          static_cast<float>(std::max<std::size_t>(kRetrieveSlots, needed));
      allocateTables(state.tournament, state.players);
    }
  } catch (const std::bad_alloc&) {
    // Nothing is loaded yet: the tournament in memory stays as it was.
    status = IoStatus::error(kOutOfMemory);
  }
  allocateEmptyTables(state);
  if (!status.isOk()) {
    showError(program.console(), status);
    return;
  }

  // Tables whose last slot holds the last player have no slot for the
  // closing record: reading stops before it, as for a full tournament saved
  // from tables of that size. Only more players than slots refuse the file.
  std::size_t slots = static_cast<std::size_t>(state.players.slotLimit);
  std::size_t players = needed - (file.closingRecordMet ? 1 : 0);
  if (players > slots) {
    showNotice(program.console(), kTooManyRecords);
    return;
  }
  if (needed > slots) file.records.pop_back();
  load(state, file);
}
