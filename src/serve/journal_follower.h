// Follows the card journal of a directory while the program writes it:
// looks at the current journal's stamp, and reads the journal again only
// when the stamp changed (a new run started a new journal, or the file has
// grown or changed). It only reads, a piece at a time: no lock, nothing
// the program waits for, and memory for the tournament, not the journal.
#ifndef CALLAWAY_SERVE_JOURNAL_FOLLOWER_H_
#define CALLAWAY_SERVE_JOURNAL_FOLLOWER_H_

#include <optional>

#include "io/devices.h"
#include "io/io_status.h"
#include "journal/journal_reader.h"

// One reading of the journal.
struct JournalReading {
  // False when there is no journal (or it cannot be read, or its bytes are
  // not a journal): nothing to show yet.
  bool found = false;
  // The journal's error when there is one but it cannot be read.
  IoStatus error;
  // The tournament at the journal's last whole entry; a last entry still
  // being written is left out until it is whole.
  JournalRecovery recovery;
  // When the journal last changed, in local time.
  LocalTime changed;
};

class JournalFollower {
 public:
  // Follows the current journal of `journals`, which must outlive it.
  explicit JournalFollower(Journal& journals) : journals_(&journals) {}

  // The journal read again when it changed since the last call (the first
  // call always reads); nothing when it did not change.
  std::optional<JournalReading> look();

 private:
  Journal* journals_;
  bool looked_ = false;
  bool existed_ = false;
  JournalStamp last_;
};

#endif  // CALLAWAY_SERVE_JOURNAL_FOLLOWER_H_
