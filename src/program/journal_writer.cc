#include "program/journal_writer.h"

#include <new>
#include <string>
#include <utility>

#include "io/clock_text.h"
#include "io/file_errors.h"
#include "program/journal_entry.h"
#include "program/unsaved_cards.h"

namespace {

using Mode = JournalState::Mode;

// Records the failure of a write; the error to show.
IoStatus failed(Program& program, bool started, IoStatus status) {
  JournalState& journal = program.journalState;
  journal.mode = started ? Mode::kNone : Mode::kMissed;
  return status;
}

// The entry to write: one made from the state, or the whole tournament
// (which is composed straight from the tables, too large to copy first).
struct PendingEntry {
  explicit PendingEntry(JournalEntry made) : entry(std::move(made)) {}
  explicit PendingEntry(std::string_view retrieved) : wholeTournament(true), fileName(retrieved) {}

  JournalEntry entry;
  bool wholeTournament = false;
  std::string_view fileName;  // of the whole tournament
};

IoStatus write(Program& program, PendingEntry pending, bool startsJournal) {
  JournalState& journal = program.journalState;
  LocalTime now = program.clock.now();
  std::string date = dateText(now);
  std::string time = timeText(now);

  // A run without a journal of its own must never add to an earlier run's,
  // nor to a journal that is no longer under the journal's name (removed, or
  // replaced by something else): that one starts again, whole.
  bool start = startsJournal || journal.mode == Mode::kNone;
  bool startedAgain = !start && !program.journal.isCurrent();
  if (startedAgain) start = true;
  std::string bytes;
  if (start) bytes.append(kJournalFirstLine);
  // An entry that does not describe the whole tournament needs the whole
  // tournament before it when the journal lacks entries (or does not exist).
  bool whole = startsJournal || pending.wholeTournament;
  if (!whole && (journal.mode != Mode::kWriting || startedAgain)) {
    appendTournamentEntry(bytes, program.state, "", date, time);
  }
  if (pending.wholeTournament) {
    appendTournamentEntry(bytes, program.state, pending.fileName, date, time);
  } else {
    pending.entry.date = std::move(date);
    pending.entry.time = std::move(time);
    bytes.append(encodeEntry(pending.entry));
  }

  // An earlier journal may go only when every card in it is in a save that
  // is still there.
  auto mayGo = [&program](std::string_view earlier) {
    return everyCardSaved(earlier, program.files);
  };
  IoStatus status = start ? program.journal.start(bytes, mayGo) : program.journal.append(bytes);
  if (!status.isOk()) return failed(program, start, status);
  journal.mode = Mode::kWriting;
  return startedAgain ? IoStatus::error(kJournalStartedAgain) : status;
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
  return journal(program, startsJournal, [&] { return PendingEntry(setupEntry(program.state)); });
}

IoStatus journalCard(Program& program, int slot) {
  return journal(program, false, [&] { return PendingEntry(cardEntry(program.state, slot)); });
}

IoStatus journalRetrieve(Program& program, std::string_view name, bool startsJournal) {
  return journal(program, startsJournal, [&] { return PendingEntry(name); });
}

IoStatus journalSave(Program& program, std::string_view name) {
  return journal(program, false, [&] { return PendingEntry(saveEntry(program.state, name)); });
}

void journalMissed(Program& program) {
  if (program.journalState.mode == Mode::kWriting) program.journalState.mode = Mode::kMissed;
}

void showJournalStatus(Program& program, const IoStatus& status) {
  if (status.isOk()) return;
  OutputDevice& screen = program.screen;
  if (screen.column() != 1) screen.endLine();
  if (status.text() != kJournalStartedAgain) screen.write(kJournalNotWritten);
  screen.write(status.text());
  screen.endLine();
}
