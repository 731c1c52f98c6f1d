// The card journal on the real machine: hidden files in the tournament's
// directory. ".callaway.journal" is the current journal; the journals of
// earlier runs are ".callaway.journal.1" (the newest) to
// ".callaway.journal.9". Listings never show them (their names begin with
// "."). journal/journal_reader.h says how a reader finds and reads them.
#ifndef CALLAWAY_PLATFORM_POSIX_JOURNAL_H_
#define CALLAWAY_PLATFORM_POSIX_JOURNAL_H_

#include <string>
#include <string_view>

#include "io/devices.h"

inline constexpr std::string_view kJournalName = ".callaway.journal";
// How many journals of earlier runs are kept beside the current one.
inline constexpr int kEarlierJournals = 9;

class PosixJournal : public Journal {
 public:
  // The journals in `directory` (the current directory by default).
  explicit PosixJournal(std::string directory = ".");
  ~PosixJournal() override;
  PosixJournal(const PosixJournal&) = delete;
  PosixJournal& operator=(const PosixJournal&) = delete;

  // Writes `bytes` to a new file ".callaway.journal.new" and syncs it,
  // moves each earlier journal one number up (the ninth is dropped), links
  // the current journal as ".callaway.journal.1" and renames the new file
  // over ".callaway.journal": the name always leads to a whole journal, and
  // a new run's journal is a new file. Keeps the new file open for append.
  IoStatus start(std::string_view bytes) override;
  // One write at the end of the journal started by this object, then
  // fdatasync. On failure the file is truncated to its earlier size.
  IoStatus append(std::string_view bytes) override;
  IoStatus read(int n, std::string& bytes) override;
  // 64 KB at a time, from a plain file only (anything else in a journal's
  // place is "Path/File access error", found without waiting on it).
  IoStatus readPieces(int n, const std::function<bool(std::string_view)>& take) override;
  IoStatus stamp(int n, JournalStamp& stamp) override;

  // The path of journal `n` (0 the current one).
  std::string pathOf(int n) const;

 private:
  std::string directory_;
  int fd_ = -1;
};

#endif  // CALLAWAY_PLATFORM_POSIX_JOURNAL_H_
