// What the leaderboard serves at one moment: the pages and the version that
// the pages poll, made together from one reading of the journal.
#ifndef CALLAWAY_SERVE_LIVE_PAGES_H_
#define CALLAWAY_SERVE_LIVE_PAGES_H_

#include <functional>
#include <memory>
#include <string>

struct LivePages {
  std::string page;        // "/": the results page
  std::string pagePolicy;  // its Content-Security-Policy
  std::string tv;          // "/tv": the same standings for a television
  std::string tvPolicy;
  // "/version": changes whenever the pages do, so a page that polls it
  // knows when to fetch itself again.
  std::string version;
};

// Gives the pages to serve now; called by the server's threads at once.
using LivePagesSource = std::function<std::shared_ptr<const LivePages>()>;

#endif  // CALLAWAY_SERVE_LIVE_PAGES_H_
