#include "program/journal_writer.h"

#include <new>
#include <string>

#include "io/clock_text.h"
#include "io/file_errors.h"
#include "program/journal_entry.h"

namespace {

using Mode = JournalState::Mode;

// Records the failure of a write; the error to show, once.
IoStatus failed(Program& program, bool started, IoStatus status) {
  JournalState& journal = program.journalState;
  journal.mode = started ? Mode::kNone : Mode::kMissed;
  if (journal.errorShown) return IoStatus::ok();
  journal.errorShown = true;
  return status;
}

IoStatus write(Program& program, JournalEntry entry, bool startsJournal) {
  JournalState& journal = program.journalState;
  LocalTime now = program.clock.now();
  entry.date = dateText(now);
  entry.time = timeText(now);

  // A run without a journal of its own must never add to an earlier run's.
  bool start = startsJournal || journal.mode == Mode::kNone;
  std::string bytes;
  if (start) bytes.append(kJournalFirstLine);
  // An entry that does not describe the whole tournament needs the whole
  // tournament before it when the journal lacks entries (or does not exist).
  bool whole = startsJournal || entry.kind == JournalEntryKind::kTournament;
  if (!whole && journal.mode != Mode::kWriting) {
    JournalEntry snapshot = tournamentEntry(program.state, "");
    snapshot.date = entry.date;
    snapshot.time = entry.time;
    bytes.append(encodeEntry(snapshot));
  }
  bytes.append(encodeEntry(entry));

  IoStatus status = start ? program.journal.start(bytes) : program.journal.append(bytes);
  if (!status.isOk()) return failed(program, start, status);
  journal.mode = Mode::kWriting;
  journal.errorShown = false;
  return status;
}

// Composes the entry and writes it; running out of memory on the way is a
// failure like a full disk.
template <typename MakeEntry>
IoStatus journal(Program& program, bool startsJournal, MakeEntry makeEntry) {
  try {
    return write(program, makeEntry(), startsJournal);
  } catch (const std::bad_alloc&) {
    bool start = startsJournal || program.journalState.mode == Mode::kNone;
    return failed(program, start, IoStatus::error(kOutOfMemory));
  }
}

}  // namespace

IoStatus journalSetup(Program& program, bool startsJournal) {
  return journal(program, startsJournal, [&] { return setupEntry(program.state); });
}

IoStatus journalCard(Program& program, int slot) {
  return journal(program, false, [&] { return cardEntry(program.state, slot); });
}

IoStatus journalRetrieve(Program& program, std::string_view name, bool startsJournal) {
  return journal(program, startsJournal, [&] { return tournamentEntry(program.state, name); });
}

IoStatus journalSave(Program& program, std::string_view name) {
  return journal(program, false, [&] { return saveEntry(program.state, name); });
}

void journalMissed(Program& program) {
  if (program.journalState.mode == Mode::kWriting) program.journalState.mode = Mode::kMissed;
}
