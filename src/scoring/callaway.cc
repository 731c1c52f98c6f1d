#include "scoring/callaway.h"

#include "model/holes.h"
#include "model/rounding.h"
#include "scoring/callaway_table.h"

namespace {

constexpr float kBeyondTableHandicap = 50;

// The half-hole band just above scratch, which the stored list leaves out.
struct HalfHoleBand {
  float offset;
  float adjustment;
};
constexpr HalfHoleBand kHalfHoleBand[] = {{3, -2}, {4, -1}, {5, 0}};

// The holes to deduct and the adjustment for a gross between the half-hole
// band and the end of the table; both 0 for a gross that matches no whole
// offset (a gross with a fraction).
CallawayPair deductionFor(float coursePar, float grossScore) {
  for (const HalfHoleBand& band : kHalfHoleBand) {
    if (grossScore == coursePar + band.offset) return {0.5f, band.adjustment};
  }
  // Read from the stored list once: a check of a large file computes a
  // hundred thousand cards.
  static const CallawayTable table = callawayTable();
  for (int offset = kFirstTableOffset; offset <= kLastTableOffset; ++offset) {
    // The gross is compared with par plus the offset, as the table has
    // always been entered, so a par with a fraction matches as before.
    if (grossScore == coursePar + static_cast<float>(offset)) return table[offset];
  }
  return {};
}

// One pass of the deduction: the highest value left in `capped` (">=" lets
// a 0, a hole already taken or a hole of 0, qualify; 0 when every value is
// negative), with the first hole that holds it set to 0 and its number put
// in `hole` (left as it is when no hole holds it).
float takeHighest(CappedScores& capped, int& hole) {
  float best = 0;
  float taken = 0;
  for (int h = 1; h <= kDeductibleHoles; ++h) {
    if (capped[h] >= best) {
      taken = capped[h];
      best = capped[h];
    }
  }
  // The pass took a value, not a hole: clearing the first hole that holds
  // it keeps the next pass from taking it again.
  for (int k = 1; k <= kDeductibleHoles; ++k) {
    if (capped[k] == taken) {
      capped[k] = 0;
      hole = k;
      break;
    }
  }
  return taken;
}

}  // namespace

CallawayResult computeCallaway(const HoleScores& holeScore, const HoleScores& holePar,
                               float coursePar, float grossScore) {
  CallawayResult result;
  if (grossScore > coursePar + static_cast<float>(kLastTableOffset)) {
    result.handicap = kBeyondTableHandicap;
    result.netScore = grossScore - kBeyondTableHandicap;
    return result;
  }
  if (grossScore < coursePar + 3) {
    result.netScore = grossScore;
    return result;
  }

  CappedScores capped{};
  for (int h = 1; h <= kDeductibleHoles; ++h) {
    float holeCap = 2 * holePar[h];
    capped[h] = holeScore[h] > holeCap ? holeCap : holeScore[h];
  }

  CallawayDisplay& display = result.display;
  CallawayPair deduction = deductionFor(coursePar, grossScore);
  display.holesToDeduct = deduction.holesToDeduct;
  display.adjustment = deduction.adjustment;

  int n = static_cast<int>(roundHalfUp(display.holesToDeduct));
  for (int i = 1; i <= n; ++i) {
    display.deductedHoles[i] = takeHighest(capped, result.deductedHoleNumber[i]);
  }

  float total = 0;
  for (int i = 1; i <= n; ++i) {
    float counted = display.deductedHoles[i];
    // Half a hole counts half the last value, rounded up to a whole stroke.
    bool halfHole = display.holesToDeduct != static_cast<float>(n);
    if (i == n && halfHole) counted = roundHalfUp(counted / 2);
    total += counted;
  }
  display.deductedTotal = total;

  result.handicap = display.deductedTotal + display.adjustment;
  result.netScore = grossScore - result.handicap;
  result.cappedScore = capped;
  return result;
}

CallawayDisplay computeCallawayHandicap(State& state) {
  PlayerTable& players = state.players;
  int s = static_cast<int>(wholeNumber(state.slot));
  const Tournament& t = state.tournament;
  CallawayResult result =
      computeCallaway(players.holeScore[s], t.holePar, t.coursePar, players.grossScore[s]);
  players.handicap[s] = result.handicap;
  players.netScore[s] = result.netScore;
  if (result.cappedScore) players.cappedScore[s] = *result.cappedScore;
  return result.display;
}
