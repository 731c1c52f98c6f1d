// The six results of one player class (low gross, highest gross, low front
// nine, low back nine, highest score on one hole, low net), found by
// searching the player tables.
#ifndef CALLAWAY_REPORTS_CLASS_STATISTICS_H_
#define CALLAWAY_REPORTS_CLASS_STATISTICS_H_

#include <functional>
#include <string>
#include <string_view>

#include "model/player_table.h"

// The results of one class. A result that nobody holds is 0 with an empty
// name (and hole 0).
struct ClassStatistics {
  float lowGross = 0;
  std::string lowGrossName;
  float highGross = 0;
  std::string highGrossName;
  float lowFrontNine = 0;
  std::string lowFrontNineName;
  float lowBackNine = 0;
  std::string lowBackNineName;
  float highHole = 0;
  std::string highHoleName;
  float highHoleNumber = 0;
  float lowNet = 0;
  std::string lowNetName;
};

// Told the progress text of each search as it starts, in the order the
// searches run: "CALCULATING HIGHEST SCORE ON ONE HOLE  FOR ", "HIGHEST
// SCORE FOR THE DAY FOR  ", "LOWEST SCORE ON FRONT NINE FOR  ", "AND LOWEST
// ON THE BACK NINE FOR  ", "FIND LOW GROSS FOR  ", "FIND LOW  N E T  FOR ".
using SearchStarted = std::function<void(std::string_view progressText)>;

// Runs the six searches for class code `reportClass` over slots 1 to
// slotLimit of `players` (which must exist) and returns their results.
// A slot counts when its class code is exactly `reportClass`; a value of 0
// takes no part. Among equal values the last slot wins, and in the hole
// search the last hole of a slot. Slots named "FINAL" are passed over by
// every search, and slots named "END" by the low-net search; the other
// searches take an "END" slot like any other. A card with a hole of 0 (a
// player who did not finish) takes no part in low gross and low net, nor
// in the low nine that holds the 0; highest gross and the hole search take
// it. Calls `searchStarted` (when given) before each search.
ClassStatistics findClassStatistics(const PlayerTable& players, float reportClass,
                                    const SearchStarted& searchStarted = nullptr);

#endif  // CALLAWAY_REPORTS_CLASS_STATISTICS_H_
