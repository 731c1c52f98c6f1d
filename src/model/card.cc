/*
 * Adds up a card's holes and compares cards by the bits of their numbers, since == would take 0
 * and -0 as equal and a NaN as different from itself.
 */
#include "model/card.h"

#include <bit>
#include <cstdint>

namespace {

bool sameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

HoleTotals holeTotals(const HoleScores& holes) {
  HoleTotals totals;
  for (int h = 1; h <= 9; ++h) totals.frontNine += holes[h];
  for (int h = 10; h <= kHoles; ++h) totals.backNine += holes[h];
  totals.grossScore = totals.frontNine + totals.backNine;
  return totals;
}

bool sameCard(const Card& a, const Card& b) {
  if (!sameBits(a.playerNumber, b.playerNumber) || !sameBits(a.classCode, b.classCode) ||
      !sameBits(a.frontNine, b.frontNine) || !sameBits(a.backNine, b.backNine) ||
      !sameBits(a.grossScore, b.grossScore) || !sameBits(a.handicap, b.handicap) ||
      !sameBits(a.netScore, b.netScore)) {
    return false;
  }
  // Starts at 1, so whatever stands in the unused element 0 can't make two cards differ.
  for (int h = 1; h <= kHoles; ++h) {
    if (!sameBits(a.holeScore[h], b.holeScore[h])) return false;
  }
  return a.playerName == b.playerName;
}
