// The card journal on the real machine: hidden files in the tournament's
// directory. ".callaway.journal" is the current journal; the journals of
// earlier runs are ".callaway.journal.1" (the newest), ".callaway.journal.2"
// and so on. Nine earlier journals are kept as a rule; one whose cards no
// existing save holds is kept however many runs follow, so there can be
// more, and numbers above nine can have gaps. Listings never show them
// (their names begin with "."). journal/journal_reader.h says how a reader
// finds and reads them.
#ifndef CALLAWAY_PLATFORM_POSIX_JOURNAL_H_
#define CALLAWAY_PLATFORM_POSIX_JOURNAL_H_

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "io/devices.h"

inline constexpr std::string_view kJournalName = ".callaway.journal";
// How many journals of earlier runs are kept beside the current one, when
// each of them may go.
inline constexpr int kEarlierJournals = 9;
// Where something else found under the current journal's name (a
// directory, a FIFO, a link) is moved, so that the journal can take the
// name again; nothing of it is removed. When the name is taken, by
// something moved aside before, ".2", ".3" ... follow it.
inline constexpr std::string_view kInTheWaySuffix = ".in-the-way";

class PosixJournal : public Journal {
 public:
  // The journals in `directory` (the current directory by default).
  explicit PosixJournal(std::string directory = ".");
  ~PosixJournal() override;
  PosixJournal(const PosixJournal&) = delete;
  PosixJournal& operator=(const PosixJournal&) = delete;

  // Writes `bytes` to a new file ".callaway.journal.new" and syncs it,
  // moves earlier journals one number up (removing, once nine are kept, the
  // oldest that `mayGo` lets go, if any), links the current journal as
  // ".callaway.journal.1" (or moves aside what is not a plain file there)
  // and renames the new file over ".callaway.journal": the name always
  // leads to a whole journal, and a new run's journal is a new file. Keeps
  // the new file open for append. A failed sync of the directory is an
  // error, the journal being in place.
  IoStatus start(std::string_view bytes, const JournalMayGo& mayGo) override;
  // One write at the end of the journal started by this object, then
  // fdatasync. On failure the file is truncated to its earlier size: the
  // size isCurrent() saw just before, or else what the open file has.
  IoStatus append(std::string_view bytes) override;
  // Whether ".callaway.journal" is still the plain file this object
  // started: one lstat of the name, compared with the device and inode
  // the file had when it was started. Keeps the size it saw for the next
  // append.
  bool isCurrent() override;
  IoStatus read(int n, std::string& bytes) override;
  int lastEarlier() override;
  // 64 KB at a time, from a plain file only (anything else in a journal's
  // place is "Path/File access error", found without waiting on it).
  IoStatus readPieces(int n, const std::function<bool(std::string_view)>& take) override;
  IoStatus stamp(int n, JournalStamp& stamp) override;

  // The path of journal `n` (0 the current one).
  std::string pathOf(int n) const;

 private:
  // The numbers of the earlier journals in the directory, in increasing
  // order.
  std::vector<int> earlierNumbers() const;
  // Moves the earlier journals up one number to leave ".1" free, removing
  // the oldest that may go when kEarlierJournals or more are there.
  void makeRoomForOne(const JournalMayGo& mayGo);

  std::string directory_;
  // pathOf(0), made once, and the name isCurrent() looks up: without the
  // "./" of the current directory, one step less for each entry.
  std::string current_;
  std::string lookedUp_;
  int fd_ = -1;
  // The device and inode of the file fd_ holds open: an open file keeps
  // its inode, so the name leads to it while these match.
  dev_t device_ = 0;
  ino_t inode_ = 0;
  // The size isCurrent() last found the journal to have, for the append
  // that follows it to cut back to; -1 once used or when not known.
  off_t sizeSeen_ = -1;
};

#endif  // CALLAWAY_PLATFORM_POSIX_JOURNAL_H_
