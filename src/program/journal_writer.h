// Appending to the card journal: each dialogue that changes the tournament
// hands its entry here, and it is on the disk before the dialogue goes on.
// A failure never stops the dialogue: the tournament stays in memory, the
// error is shown in one line after each entry it took, and the next entry
// that can be written brings the journal up to date with the whole
// tournament. A journal removed or replaced while the program runs is
// noticed at the next entry, which starts a new one with the whole
// tournament.
#ifndef CALLAWAY_PROGRAM_JOURNAL_WRITER_H_
#define CALLAWAY_PROGRAM_JOURNAL_WRITER_H_

#include <string_view>

#include "io/io_status.h"
#include "program/program.h"

// The one line that says the journal had to start again, and what comes
// before the error of a journal that cannot be written.
inline constexpr std::string_view kJournalStartedAgain =
    "THE CARD JOURNAL WAS GONE: A NEW ONE HOLDS THE WHOLE TOURNAMENT";
inline constexpr std::string_view kJournalNotWritten = "THE CARD JOURNAL CANNOT BE WRITTEN: ";

// Each records what just happened to program.state (tables existing) and
// returns what the caller shows with showJournalStatus: success when the
// entry was written, kJournalStartedAgain when it went into a new journal
// because the journal was gone, or the error. Running out of memory while the entry
// is composed fails like a full disk ("Out of memory"). `startsJournal` (the run had no tables
// before this setup or retrieve) starts a new journal instead of appending.

// A setup: the new settings and the tables' size.
[[nodiscard]] IoStatus journalSetup(Program& program, bool startsJournal);
// A confirmed card in slot `slot`, with its handicap and net score.
[[nodiscard]] IoStatus journalCard(Program& program, int slot);
// A successful retrieve of the file `name`: the whole tournament it gave.
[[nodiscard]] IoStatus journalRetrieve(Program& program, std::string_view name, bool startsJournal);
// A successful save under `name` (after "FINAL" was stored in memory).
[[nodiscard]] IoStatus journalSave(Program& program, std::string_view name);

// Shows a status of the functions above in one line of its own (nothing
// for success): the error after kJournalNotWritten, or kJournalStartedAgain.
void showJournalStatus(Program& program, const IoStatus& status);

// For a change that could not be recorded (the memory ran out before it was
// done): the next entry brings the journal up to date with the whole
// tournament.
void journalMissed(Program& program);

#endif  // CALLAWAY_PROGRAM_JOURNAL_WRITER_H_
