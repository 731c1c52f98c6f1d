#include "reports/class_statistics.h"

#include <vector>

namespace {

// Where the running best of a search starts: no real score reaches 1000, so
// the first value below it (or exactly 1000) becomes the lowest.
constexpr float kHighestStart = 0;
constexpr float kLowestStart = 1000;

// The running best of one search. Equal values replace it, which names the
// last slot (and the last hole) among those that share the best value.
class RunningBest {
 public:
  explicit RunningBest(bool highest) : highest_(highest), best_(highest ? kHighestStart : kLowestStart) {}

  // Whether `value` becomes the new best; 0 (no score) never does.
  bool offer(float value) {
    if (value == 0) return false;
    if (highest_ ? value < best_ : value > best_) return false;
    best_ = value;
    return true;
  }

 private:
  bool highest_;
  float best_;
};

// Calls visit(s) for every slot from 1 to slotLimit whose class code is
// `reportClass`. Slots named "FINAL" are passed over, and those named "END"
// too when `passOverEnd`: a marker left in the middle of the tables must not
// hide the players entered after it.
template <typename Visit>
void forEachSlotOfClass(const PlayerTable& players, float reportClass, bool passOverEnd,
                        Visit visit) {
  for (int s = 1; s <= players.slotLimit; ++s) {
    const std::string& name = players.playerName[s];
    if (name == kFinalMark || (passOverEnd && name == kEndMark)) continue;
    if (players.classCode[s] != reportClass) continue;
    visit(s);
  }
}

// One search over a per-slot table: the best value and the name of its slot.
void findBest(const PlayerTable& players, float reportClass, bool passOverEnd, bool highest,
              const std::vector<float>& values, float& result, std::string& resultName) {
  RunningBest best(highest);
  forEachSlotOfClass(players, reportClass, passOverEnd, [&](int s) {
    if (best.offer(values[s])) {
      result = values[s];
      resultName = players.playerName[s];
    }
  });
}

}  // namespace

ClassStatistics findClassStatistics(const PlayerTable& players, float reportClass,
                                    const SearchStarted& searchStarted) {
  auto started = [&](std::string_view progressText) {
    if (searchStarted) searchStarted(progressText);
  };
  constexpr bool kHighest = true;
  constexpr bool kLowest = false;
  constexpr bool kPassOverEnd = true;
  constexpr bool kTakeEnd = false;
  ClassStatistics stats;

  started("CALCULATING HIGHEST SCORE ON ONE HOLE  FOR ");
  RunningBest hole(kHighest);
  forEachSlotOfClass(players, reportClass, kTakeEnd, [&](int s) {
    for (int h = 1; h <= 18; ++h) {
      if (hole.offer(players.holeScore[s][h])) {
        stats.highHole = players.holeScore[s][h];
        stats.highHoleName = players.playerName[s];
        stats.highHoleNumber = static_cast<float>(h);
      }
    }
  });

  started("HIGHEST SCORE FOR THE DAY FOR  ");
  findBest(players, reportClass, kTakeEnd, kHighest, players.grossScore, stats.highGross,
           stats.highGrossName);
  started("LOWEST SCORE ON FRONT NINE FOR  ");
  findBest(players, reportClass, kTakeEnd, kLowest, players.frontNine, stats.lowFrontNine,
           stats.lowFrontNineName);
  started("AND LOWEST ON THE BACK NINE FOR  ");
  findBest(players, reportClass, kTakeEnd, kLowest, players.backNine, stats.lowBackNine,
           stats.lowBackNineName);
  started("FIND LOW GROSS FOR  ");
  findBest(players, reportClass, kTakeEnd, kLowest, players.grossScore, stats.lowGross,
           stats.lowGrossName);
  started("FIND LOW  N E T  FOR ");
  findBest(players, reportClass, kPassOverEnd, kLowest, players.netScore, stats.lowNet,
           stats.lowNetName);
  return stats;
}
