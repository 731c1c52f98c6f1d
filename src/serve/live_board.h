// The pages of the leaderboard kept up to date with the journal: one thread
// looks at the journal a few times a second and, when it changed, builds
// the pages again; the server's threads take whatever pages are current,
// without waiting for a build.
#ifndef CALLAWAY_SERVE_LIVE_BOARD_H_
#define CALLAWAY_SERVE_LIVE_BOARD_H_

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "serve/journal_follower.h"
#include "serve/live_pages.h"

// Builds the pages (all but their version) for one reading of the journal.
using PageMaker = std::function<LivePages(const JournalReading&)>;

// Whether something else the pages are made from changed since it was last
// asked (the terms of the prizes), so that they are made again from the
// journal's last reading.
using OtherChange = std::function<bool()>;

class LiveBoard {
 public:
  // Builds the first pages at once. `otherChange`, when given, is asked at
  // each look too.
  LiveBoard(JournalFollower follower, PageMaker make, OtherChange otherChange = nullptr);

  // Looks at the journal once and builds the pages again when it (or the
  // other change) changed.
  // The version changes when, and only when, the bytes of a page do. A
  // journal whose tournament the memory cannot hold gives the pages of a
  // reading whose error is "Out of memory".
  void refresh();

  // Calls refresh every `interval` until `stopFd` (a StopSwitch's) becomes
  // readable.
  void follow(std::chrono::milliseconds interval, int stopFd);

  // The pages now; safe from any thread.
  std::shared_ptr<const LivePages> current() const;

 private:
  JournalFollower follower_;
  PageMaker make_;
  OtherChange otherChange_;
  // The journal's last reading, for pages made again on another change.
  JournalReading last_;
  mutable std::mutex mutex_;  // guards current_ only, never a build
  std::shared_ptr<const LivePages> current_;
};

// The version of pages with these bytes: 16 hexadecimal digits of a hash.
std::string pagesVersion(const LivePages& pages);

#endif  // CALLAWAY_SERVE_LIVE_BOARD_H_
