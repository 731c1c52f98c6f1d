// The pure reader of the card journal: a journal's bytes replayed into the
// tournament as it stood at its last whole entry.
//
// Where the journal is: the hidden file ".callaway.journal" in the
// tournament's directory (the directory the program runs in) is the
// current journal; ".callaway.journal.1" is the one before it, up to
// ".callaway.journal.9" (platform/posix_journal.h keeps them). The program
// appends each entry with one write and has it on the disk before it goes
// on. The first setup or retrieve of a run starts a new journal: it is
// written whole under a temporary name and renamed over
// ".callaway.journal", so the current journal's name always leads to a
// whole journal and a new run's journal is a new file (a reader that keeps
// the file open sees its device and inode change on the name, or reads
// the name again and finds the bytes no longer begin with what it read).
//
// A reader may read the journal at any moment while the program writes
// it. The last entry may then be cut (still being written, or cut by a
// crash or a power cut); it is left out, with everything after it, and
// reading again later gives it once it is whole. A damaged entry reads
// like a cut one.
#ifndef CALLAWAY_JOURNAL_JOURNAL_READER_H_
#define CALLAWAY_JOURNAL_JOURNAL_READER_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "io/devices.h"
#include "io/io_status.h"
#include "model/state.h"
#include "program/journal_entry.h"

// What a journal gives.
struct JournalRecovery {
  // The tournament as it stood at the last whole entry: the settings, the
  // tables (which do not exist when no setup or retrieve entry was whole)
  // and lastSlot. slot is as at program start.
  State state;
  // The players that a save of that tournament writes (slots 1 to
  // lastSlot that hold a card).
  int cards = 0;
  // Of the last card confirmed, when there was one: its player number and
  // when it was confirmed (mm-dd-yyyy and hh:mm:ss).
  bool hasLastCard = false;
  float lastCardPlayer = 0;
  std::string lastCardDate;
  std::string lastCardTime;
  // The whole entries read, and the bytes they and the first line take.
  std::size_t entries = 0;
  std::size_t wholeBytes = 0;
  // Whether bytes after the last whole entry were left out.
  bool cutAtEnd = false;
};

// Replays a journal given a piece at a time, as it is read: it keeps the
// tournament and the bytes of the one entry not yet whole, never the
// entries before it, so its memory follows the tournament, not the
// journal's size.
class JournalReplay {
 public:
  // Takes the next bytes of the journal. False once nothing after them can
  // count (the bytes are not a journal, or an entry is damaged or does not
  // fit the tournament): the rest of the journal need not be read.
  bool take(std::string_view bytes);
  // The end of the journal: `recovery` and the result as replayJournal
  // gives them for all the bytes taken. Once only.
  bool finish(JournalRecovery& recovery);

 private:
  JournalRecovery recovery_;
  JournalEntryStream entries_;
};

// Replays the journal `bytes` into `recovery`. Returns false, with
// `recovery` as at program start, when the bytes are not a journal (they
// do not begin with its first line). An entry that does not fit the
// tournament before it (a card outside the tables, or before any setup or
// retrieve) is taken as damage: it and what follows are left out. A control
// character in a text of the journal comes back as "?", as from a
// tournament file.
// The same as one JournalReplay given all the bytes at once.
bool replayJournal(std::string_view bytes, JournalRecovery& recovery);

// Reads journal `n` of `journals` (0 the current one) a piece at a time
// into a JournalReplay: `isJournal` and `recovery` as replayJournal gives
// them, in memory for the tournament whatever the journal's size. Returns
// the read's error ("File not found" when there is no such journal), with
// `isJournal` false.
IoStatus readJournal(Journal& journals, int n, JournalRecovery& recovery, bool& isJournal);

#endif  // CALLAWAY_JOURNAL_JOURNAL_READER_H_
