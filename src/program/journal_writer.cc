#include "program/journal_writer.h"

#include <new>
#include <string>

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

IoStatus write(Program& program, const JournalChange& change, bool startsJournal) {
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
  bool whole = startsJournal || change.kind == JournalEntryKind::kTournament;
  if (!whole && (journal.mode != Mode::kWriting || startedAgain)) {
    appendJournalEntry(bytes, program.state, JournalChange::tournament(""), date, time);
  }
  appendJournalEntry(bytes, program.state, change, date, time);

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
IoStatus journal(Program& program, bool startsJournal, const JournalChange& change) {
  try {
    return write(program, change, startsJournal);
  } catch (const std::bad_alloc&) {
    bool start = startsJournal || program.journalState.mode == Mode::kNone;
    return failed(program, start, IoStatus::error(kOutOfMemory));
  }
}

}  // namespace

IoStatus journalSetup(Program& program, bool startsJournal) {
  return journal(program, startsJournal, JournalChange::setup());
}

IoStatus journalCard(Program& program, int slot) {
  return journal(program, false, JournalChange::card(slot));
}

IoStatus journalRetrieve(Program& program, std::string_view name, bool startsJournal) {
  return journal(program, startsJournal, JournalChange::tournament(name));
}

IoStatus journalSave(Program& program, std::string_view name) {
  return journal(program, false, JournalChange::save(name));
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
