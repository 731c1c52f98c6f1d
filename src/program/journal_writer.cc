#include "program/journal_writer.h"

#include <string>

#include "io/clock_text.h"
#include "program/journal_entry.h"

namespace {

using Mode = JournalState::Mode;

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
  if (status.isOk()) {
    journal.mode = Mode::kWriting;
    journal.errorShown = false;
    return status;
  }
  if (start) {
    journal.mode = Mode::kNone;
  } else {
    journal.mode = Mode::kMissed;
  }
  if (journal.errorShown) return IoStatus::ok();
  journal.errorShown = true;
  return status;
}

}  // namespace

IoStatus journalSetup(Program& program, bool startsJournal) {
  return write(program, setupEntry(program.state), startsJournal);
}

IoStatus journalCard(Program& program, int slot) {
  return write(program, cardEntry(program.state, slot), false);
}

IoStatus journalRetrieve(Program& program, std::string_view name, bool startsJournal) {
  return write(program, tournamentEntry(program.state, name), startsJournal);
}

IoStatus journalSave(Program& program, std::string_view name) {
  return write(program, saveEntry(program.state, name), false);
}
