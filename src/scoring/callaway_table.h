// The stored Callaway list and the working table read from it: for each
// offset of the gross score over par from 6 to 60, the number of worst holes
// to deduct and the adjustment.
#ifndef CALLAWAY_SCORING_CALLAWAY_TABLE_H_
#define CALLAWAY_SCORING_CALLAWAY_TABLE_H_

#include <array>

struct CallawayPair {
  float holesToDeduct = 0;
  float adjustment = 0;
};

// The offsets over par that the stored list covers.
inline constexpr int kFirstTableOffset = 6;
inline constexpr int kLastTableOffset = 60;

// The working table, keyed by the offset over par, so that a course of any
// par is served. Only the entries kFirstTableOffset to kLastTableOffset are
// filled; the others stay 0 and are never consulted.
using CallawayTable = std::array<CallawayPair, kLastTableOffset + 1>;

// The working table, built from the stored list taken from its start: the
// marker "CALLAWAY", then one pair for each offset from 6 to 60 in
// ascending order. The closing pair 88, 88 that ends the list is never
// reached. Cannot fail: the list is a constant.
CallawayTable callawayTable();

#endif  // CALLAWAY_SCORING_CALLAWAY_TABLE_H_
