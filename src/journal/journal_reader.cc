/*
 * Rebuilds a tournament by replaying a journal's entries in order onto one JournalRecovery.
 * JournalReplay::take hands bytes to entries_, which calls back with an entry and its length;
 * apply checks the entry against the state left by earlier ones and changes that state, and only
 * then is the entry counted. finish, called once after the last bytes, completes the totals and
 * moves the result out. replayJournal does this for bytes in memory, readJournal for a journal
 * read in pieces.
 */
#include "journal/journal_reader.h"

#include <string>
#include <utility>

#include "program/journal_entry.h"
#include "storage/tournament_file.h"
#include "text/typed_text.h"

namespace {

// A text as the tournament may hold it. The program journals only texts
// without control characters; those of a damaged or planted journal are
// shown as a tournament file's are, so that none reaches the terminal.
std::string heldText(const std::string& text) {
  std::string held = text;
  replaceControlCharacters(held);
  return held;
}

void loadSlot(PlayerTable& players, const JournalSlot& slot) {
  // The slot after the tables has only a name.
  if (!players.hasSlot(slot.slot)) {
    players.playerName[slot.slot] = heldText(slot.playerName);
    return;
  }
  Card card = slot;
  card.playerName = heldText(slot.playerName);
  putCardInSlot(players, slot.slot, std::move(card));
}

void takeSettings(Tournament& t, const Tournament& settings) {
  t.tournamentTitle = heldText(settings.tournamentTitle);
  t.maxPlayers = settings.maxPlayers;
  t.courseName = heldText(settings.courseName);
  t.coursePar = settings.coursePar;
  t.holePar = settings.holePar;
}

// Applies one entry; false when it does not fit the tournament so far.
bool apply(const JournalEntry& entry, JournalRecovery& recovery) {
  // Each case makes its checks before its first change, so a refused entry leaves the recovery as
  // it was.
  State& state = recovery.state;
  PlayerTable& players = state.players;
  switch (entry.kind) {
    case JournalEntryKind::kSetup:
      // The tables never shrink: with 40 slots held, an entry for 30 is refused.
      if (entry.slotLimit > kMaxSlots || entry.slotLimit < players.slotLimit) return false;
      takeSettings(state.tournament, entry.settings);
      growTables(players, entry.slotLimit);
      return true;
    case JournalEntryKind::kCard: {
      const JournalSlot& slot = entry.slots.front();
      if (!players.hasSlot(slot.slot)) return false;
      loadSlot(players, slot);
      state.tournament.lastSlot = entry.settings.lastSlot;
      recovery.hasLastCard = true;
      recovery.lastCardPlayer = slot.playerNumber;
      recovery.lastCardDate = entry.date;
      recovery.lastCardTime = entry.time;
      return true;
    }
    case JournalEntryKind::kTournament:
      if (entry.slotLimit > kMaxSlots || entry.slotLimit < players.slotLimit) return false;
      for (const JournalSlot& slot : entry.slots) {
        // One slot past the limit may carry a name: with a limit of 40, slot 41 passes and 42
        // refuses the whole entry.
        if (slot.slot > entry.slotLimit + 1) return false;
      }
      takeSettings(state.tournament, entry.settings);
      state.tournament.lastSlot = entry.settings.lastSlot;
      growTables(players, entry.slotLimit);
      // Slots the entry does not list must not keep earlier cards; the name after the tables lies
      // outside this loop.
      for (int s = 0; s <= players.slotLimit; ++s) players.clearSlot(s);
      players.playerName[players.slotLimit + 1].clear();
      for (const JournalSlot& slot : entry.slots) loadSlot(players, slot);
      return true;
    case JournalEntryKind::kSave:
      if (!players.exists()) return false;
      state.tournament.lastSlot = entry.settings.lastSlot;
      players.playerName[closingSlot(state.tournament, players)] = kFinalMark;
      return true;
  }
  return false;
}

}  // namespace

bool JournalReplay::take(std::string_view bytes) {
  return entries_.take(bytes, [this](const JournalEntry& entry, std::size_t length) {
    if (!apply(entry, recovery_)) return false;
    ++recovery_.entries;
    recovery_.wholeBytes += length;
    return true;
  });
}

bool JournalReplay::finish(JournalRecovery& recovery) {
  if (!entries_.isJournal()) {
    recovery = JournalRecovery();
    return false;
  }
  // Until here only applied entries are counted: two of 120 and 80 bytes make 200, before the
  // first line's length.
  recovery_.wholeBytes += kJournalFirstLine.size();
  // An entry damaged, or begun and not ended: still being written, or cut
  // by a crash.
  if (entries_.damaged() || entries_.pending()) recovery_.cutAtEnd = true;
  if (recovery_.state.players.exists()) recovery_.cards = savedCardCount(recovery_.state);
  recovery = std::move(recovery_);
  return true;
}

bool replayJournal(std::string_view bytes, JournalRecovery& recovery) {
  JournalReplay replay;
  replay.take(bytes);
  return replay.finish(recovery);
}

IoStatus readJournal(Journal& journals, int n, JournalRecovery& recovery, bool& isJournal) {
  JournalReplay replay;
  IoStatus status =
      journals.readPieces(n, [&replay](std::string_view piece) { return replay.take(piece); });
  isJournal = status.isOk() && replay.finish(recovery);
  // A failed read skips finish() through the && above, so the recovery is emptied here; for bytes
  // that are no journal, finish() has done it.
  if (!isJournal && !status.isOk()) recovery = JournalRecovery();
  return status;
}
