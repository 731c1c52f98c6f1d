// The club's terms file in the day's directory, for the live board: read
// again whenever it changes, so the prize list follows the secretary's
// edits (a side prize typed in, a prize added) without a restart.
#ifndef CALLAWAY_SERVE_TERMS_FILE_H_
#define CALLAWAY_SERVE_TERMS_FILE_H_

#include <sys/types.h>

#include <optional>
#include <string>

#include "prizes/prize_terms.h"

class TermsFile {
 public:
  // Follows the file at `path` (PRIZES.toml of the directory served).
  explicit TermsFile(std::string path) : path_(std::move(path)) {}

  // Looks at the file: true when it appeared, went or changed (its
  // modification time, size or inode) since the last look, and then reads
  // it again; the first look is always true.
  bool changed();

  // The terms as last read: nothing while there is no file, or while it
  // cannot be read or has a fault (the board then shows no prize list).
  const std::optional<PrizeTerms>& terms() const { return terms_; }

 private:
  // What a change is seen by; `exists` false when there is no file.
  struct Stamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    bool operator==(const Stamp&) const = default;
  };

  std::string path_;
  bool looked_ = false;
  Stamp stamp_;
  std::optional<PrizeTerms> terms_;
};

#endif  // CALLAWAY_SERVE_TERMS_FILE_H_
