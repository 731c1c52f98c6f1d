#include "reports/class_statistics.h"

#include <vector>

#include "model/holes.h"

namespace {

enum class Wanted { kHighest, kLowest };
// Whether a search takes a slot named "END" like any other.
enum class EndSlot { kTaken, kPassedOver };

// Where the running best of a search starts: no real score reaches 1000, so
// the first value below it (or exactly 1000) becomes the lowest.
constexpr float kHighestStart = 0;
constexpr float kLowestStart = 1000;

// The running best of one search. Equal values replace it, which names the
// last slot (and the last hole) among those that share the best value.
class RunningBest {
 public:
  explicit RunningBest(Wanted wanted)
      : highest_(wanted == Wanted::kHighest), best_(highest_ ? kHighestStart : kLowestStart) {}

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
// too when `endSlot` says so: a marker left in the middle of the tables must not
// hide the players entered after it.
template <typename Visit>
void forEachSlotOfClass(const PlayerTable& players, float reportClass, EndSlot endSlot,
                        Visit visit) {
  for (int s = 1; s <= players.slotLimit; ++s) {
    const std::string& name = players.playerName[s];
    if (name == kFinalMark || (endSlot == EndSlot::kPassedOver && name == kEndMark)) continue;
    if (players.classCode[s] != reportClass) continue;
    visit(s);
  }
}

// A search over one per-slot table: the best value and the name of its slot.
struct TableSearch {
  std::string_view progressText;
  Wanted wanted;
  EndSlot endSlot;
  // The holes a card must have scored (none 0) to take part: a hole left
  // at 0 is a player who did not finish, whose low total would win.
  // firstHole 0: every card takes part.
  int firstHole;
  int lastHole;
  std::vector<float> PlayerTable::*values;
  float ClassStatistics::*result;
  std::string ClassStatistics::*resultName;
};

// The searches after the hole search, in the order they run.
// clang-format off
constexpr TableSearch kTableSearches[] = {
    {"HIGHEST SCORE FOR THE DAY FOR  ", Wanted::kHighest, EndSlot::kTaken, 0, 0,
     &PlayerTable::grossScore, &ClassStatistics::highGross, &ClassStatistics::highGrossName},
    {"LOWEST SCORE ON FRONT NINE FOR  ", Wanted::kLowest, EndSlot::kTaken, 1, 9,
     &PlayerTable::frontNine, &ClassStatistics::lowFrontNine, &ClassStatistics::lowFrontNineName},
    {"AND LOWEST ON THE BACK NINE FOR  ", Wanted::kLowest, EndSlot::kTaken, 10, kHoles,
     &PlayerTable::backNine, &ClassStatistics::lowBackNine, &ClassStatistics::lowBackNineName},
    {"FIND LOW GROSS FOR  ", Wanted::kLowest, EndSlot::kTaken, 1, kHoles,
     &PlayerTable::grossScore, &ClassStatistics::lowGross, &ClassStatistics::lowGrossName},
    {"FIND LOW  N E T  FOR ", Wanted::kLowest, EndSlot::kPassedOver, 1, kHoles,
     &PlayerTable::netScore, &ClassStatistics::lowNet, &ClassStatistics::lowNetName},
};
// clang-format on

// Whether the card of slot `s` has a score other than 0 on every hole
// `search` needs.
bool takesPart(const PlayerTable& players, int s, const TableSearch& search) {
  if (search.firstHole == 0) return true;
  for (int h = search.firstHole; h <= search.lastHole; ++h) {
    if (players.holeScore[s][h] == 0) return false;
  }
  return true;
}

}  // namespace

ClassStatistics findClassStatistics(const PlayerTable& players, float reportClass,
                                    const SearchStarted& searchStarted) {
  auto started = [&](std::string_view progressText) {
    if (searchStarted) searchStarted(progressText);
  };
  ClassStatistics stats;

  started("CALCULATING HIGHEST SCORE ON ONE HOLE  FOR ");
  RunningBest hole(Wanted::kHighest);
  forEachSlotOfClass(players, reportClass, EndSlot::kTaken, [&](int s) {
    for (int h = 1; h <= kHoles; ++h) {
      if (hole.offer(players.holeScore[s][h])) {
        stats.highHole = players.holeScore[s][h];
        stats.highHoleName = players.playerName[s];
        stats.highHoleNumber = static_cast<float>(h);
      }
    }
  });

  for (const TableSearch& search : kTableSearches) {
    started(search.progressText);
    const std::vector<float>& values = players.*search.values;
    RunningBest best(search.wanted);
    forEachSlotOfClass(players, reportClass, search.endSlot, [&](int s) {
      if (takesPart(players, s, search) && best.offer(values[s])) {
        stats.*search.result = values[s];
        stats.*search.resultName = players.playerName[s];
      }
    });
  }
  return stats;
}
