// Follows the card journal of a directory while the program writes it:
// looks at the journal's name, and reads the journal again only when the
// name leads to another file (a new run started a new journal) or the file
// has grown or changed. It only reads: no lock, nothing the program waits
// for.
#ifndef CALLAWAY_SERVE_JOURNAL_FOLLOWER_H_
#define CALLAWAY_SERVE_JOURNAL_FOLLOWER_H_

#include <sys/stat.h>

#include <optional>
#include <string>

#include "io/devices.h"
#include "journal/journal_reader.h"

// One reading of the journal.
struct JournalReading {
  // False when there is no journal (or it cannot be read, or its bytes are
  // not a journal): nothing to show yet.
  bool found = false;
  // The tournament at the journal's last whole entry; a last entry still
  // being written is left out until it is whole.
  JournalRecovery recovery;
  // When the journal last changed, in local time.
  LocalTime changed;
};

class JournalFollower {
 public:
  // Follows the file at `path` (the directory's ".callaway.journal").
  explicit JournalFollower(std::string path);

  // The journal read again when it changed since the last call (the first
  // call always reads); nothing when it did not change.
  std::optional<JournalReading> look();

 private:
  struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    bool operator==(const Identity& other) const;
  };
  Identity identify() const;

  std::string path_;
  bool looked_ = false;
  Identity last_;
};

#endif  // CALLAWAY_SERVE_JOURNAL_FOLLOWER_H_
