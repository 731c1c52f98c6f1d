/*
 * Checks the Callaway handicap of a single card, first through computeCallaway on hand-built
 * cards, then through computeCallawayHandicap on slots of the player tables. The helpers turn
 * plain lists into arrays counted from 1, and expectResult compares the main figures of a Case,
 * while capped scores and hole numbers have tests of their own. The gross is passed beside the
 * hole scores, so a test can choose the offset over par without changing the holes. The last test
 * runs three computations on one State, and its later expectations depend on what the earlier ones
 * left in the slots.
 */
#include "scoring/callaway.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/holes.h"
#include "model/player_table.h"

namespace {

using Holes = HoleScores;

// Holes 1 to 18 from a list of 18 values; element 0 stays 0.
Holes holes(std::initializer_list<float> values) {
  Holes h{};
  // Counting from 1 makes the index the hole number. The index is not checked, so callers keep the
  // list to 18 values.
  int i = 1;
  for (float v : values) h[i++] = v;
  return h;
}

// Each nine adds up to 36. Double par is 6, 8 or 10 on these holes, so a 9 on hole 6 (par 4)
// counts as 8 in the cases below.
const Holes kPar72 = holes({4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5});

// Positions 1 to 10 of the deducted list from the values taken.
std::array<float, 11> taken(std::initializer_list<float> values) {
  // Positions not listed stay 0 and the whole array is compared, so taken({8, 6}) also demands 0
  // at positions 3 to 10. At most 10 values fit.
  std::array<float, 11> list{};
  int i = 1;
  for (float v : values) list[i++] = v;
  return list;
}

// The first four values after the name are the inputs, the rest the expected result. deductedTotal
// is the sum before the adjustment: 11 with an adjustment of 0 gives handicap 11, and a gross of
// 85 then gives net 74.
struct Case {
  std::string name;
  Holes score;
  Holes par;
  float coursePar;
  float gross;
  float handicap;
  float netScore;
  float holesToDeduct;
  std::array<float, 11> deducted;
  float deductedTotal;
  float adjustment;
};

// Exact comparison works for these floats because the inputs and expected values are whole numbers
// or halves, which a float holds without error.
void expectResult(const Case& c) {
  CallawayResult r = computeCallaway(c.score, c.par, c.coursePar, c.gross);
  EXPECT_EQ(c.handicap, r.handicap) << c.name;
  EXPECT_EQ(c.netScore, r.netScore) << c.name;
  EXPECT_EQ(c.holesToDeduct, r.display.holesToDeduct) << c.name;
  EXPECT_EQ(c.deducted, r.display.deductedHoles) << c.name;
  EXPECT_EQ(c.deductedTotal, r.display.deductedTotal) << c.name;
  EXPECT_EQ(c.adjustment, r.display.adjustment) << c.name;
}

}  // namespace

TEST(CallawayTest, WorkedExamples) {
  // At 75, half of the 7 is 3.5 and counts as 4, less 2 gives 2. At 93 the offset is 21, so 2.5
  // holes go: 8 (a capped 9), 7 and half of 6 make 18, less 2 gives 16. The 9 on hole 17 is not
  // taken. At 133, one stroke past the last offset of 60, the handicap is a flat 50 with nothing
  // deducted.
  const Case cases[] = {
      {"scratch 74", holes({5, 5, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}), kPar72, 72, 74,
       0, 74, 0, taken({}), 0, 0},
      {"half hole 75", holes({5, 4, 3, 7, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}), kPar72, 72,
       75, 2, 73, 0.5f, taken({7}), 4, -2},
      {"one and a half 85", holes({5, 5, 4, 8, 5, 4, 3, 4, 6, 5, 4, 3, 6, 4, 5, 3, 6, 5}), kPar72,
       72, 85, 11, 74, 1.5f, taken({8, 6}), 11, 0},
      {"two and a half with caps 93", holes({4, 5, 7, 5, 4, 9, 3, 4, 6, 4, 7, 3, 6, 4, 5, 3, 9, 5}),
       kPar72, 72, 93, 16, 77, 2.5f, taken({8, 7, 6}), 18, -2},
      {"end of the table 132", holes({8, 7, 5, 9, 6, 7, 6, 8, 9, 7, 8, 6, 9, 7, 8, 5, 9, 8}),
       kPar72, 72, 132, 53, 79, 6, taken({9, 9, 9, 8, 8, 8}), 51, 2},
      {"beyond the table 133", holes({8, 7, 5, 9, 6, 7, 6, 8, 9, 7, 8, 6, 9, 7, 8, 5, 9, 9}),
       kPar72, 72, 133, 50, 83, 0, taken({}), 0, 0},
  };
  for (const Case& c : cases) expectResult(c);
}

TEST(CallawayTest, EdgeCases) {
  const Holes kPar90 = holes({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
  // Offsets 3 to 5 lie below the first table entry and still deduct half a hole, with adjustments
  // -2, -1 and 0. At 83 the odd half shows: 5 plus 2.5 is 7.5 and counts as 8, less 2 gives 6. The
  // par 90 cases show that the limit of 60 is measured from the course par, not from a fixed
  // gross.
  const Case cases[] = {
      {"P+3, exactly double par, even half",
       holes({4, 4, 6, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}), kPar72, 72, 75, 1, 74, 0.5f,
       taken({6}), 3, -2},
      {"P+3, above double par counts double par",
       holes({3, 4, 7, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}), kPar72, 72, 75, 1, 74, 0.5f,
       taken({6}), 3, -2},
      {"P+4", holes({5, 4, 6, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}), kPar72, 72, 76, 2, 74,
       0.5f, taken({6}), 3, -1},
      {"P+5", holes({5, 5, 6, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}), kPar72, 72, 77, 3, 74,
       0.5f, taken({6}), 3, 0},
      {"P+6, first pair of the table",
       holes({5, 5, 6, 6, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}), kPar72, 72, 78, 4, 74, 1,
       taken({6}), 6, -2},
      {"holes 17 and 18 worst, two holes share the top value, odd half",
       holes({4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 10, 10}), kPar72, 72, 83, 6, 77, 1.5f,
       taken({5, 5}), 8, -2},
      {"negative handicap", holes({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 20, 23}), kPar72,
       72, 75, -1, 76, 0.5f, taken({2}), 1, -2},
      {"holes of 0 are taken once nothing positive is left",
       holes({8, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 55}), kPar72, 72, 128, 11, 117, 6,
       taken({8, 5, 0, 0, 0, 0}), 13, -2},
      {"no value of 0 or more: the position takes 0",
       holes({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 45, 46}), kPar72, 72,
       75, -2, 77, 0.5f, taken({0}), 0, -2},
      {"a gross with a fraction matches no band",
       holes({5, 5, 4, 6, 5, 4, 3, 4, 6, 5, 4, 3, 5, 4, 4, 3, 4, 5}), kPar72, 72, 80.5f, 0, 80.5f,
       0, taken({}), 0, 0},
      {"par 90 at P+60", holes({9, 9, 9, 9, 9, 9, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 13, 13}), kPar90,
       90, 150, 56, 94, 6, taken({9, 9, 9, 9, 9, 9}), 54, 2},
      {"par 90 at P+61", holes({9, 9, 9, 9, 9, 9, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 13, 14}), kPar90,
       90, 151, 50, 101, 0, taken({}), 0, 0},
  };
  for (const Case& c : cases) expectResult(c);
}

// The capped scores of a card that reaches the table hold the deducted
// holes at 0; a scratch card and one beyond the table leave them alone.
TEST(CallawayTest, CappedScoresOnlyWhenTheTableIsReached) {
  CallawayResult r = computeCallaway(holes({4, 5, 7, 5, 4, 9, 3, 4, 6, 4, 7, 3, 6, 4, 5, 3, 9, 5}),
                                     kPar72, 72, 93);
  // Index 0 is unused. Holes 3, 6 and 11 are 0 because their values were taken, hole 3 even though
  // only half of its 6 was deducted; holes 9 and 13 keep their 6.
  const CappedScores kCapped = {0, 4, 5, 0, 5, 4, 0, 3, 4, 6, 4, 0, 3, 6, 4, 5, 3};
  ASSERT_TRUE(r.cappedScore.has_value());
  EXPECT_EQ(kCapped, *r.cappedScore);

  // The holes add up to 72 in both calls; the gross argument alone makes the card scratch (74) or
  // beyond the table (133).
  EXPECT_FALSE(computeCallaway(kPar72, kPar72, 72, 74).cappedScore.has_value());
  EXPECT_FALSE(computeCallaway(kPar72, kPar72, 72, 133).cappedScore.has_value());
}

// Each value taken names the hole it came from: the first that held it, so
// of holes 3, 9 and 13 (6 each after the cap) hole 3, and for the 0s left
// once nothing positive remains the first cleared hole again; none for a
// value that no hole held.
TEST(CallawayTest, TakenValuesNameTheirHoles) {
  // Position 0 of holeNumbers is unused, and an empty list expects 0 everywhere. For the 93 card,
  // 8 came from hole 6, 7 from hole 11 and 6 from hole 3.
  struct HoleCase {
    std::string name;
    Holes score;
    float gross;
    std::array<int, 11> holeNumbers;
  } cases[] = {
      {"93", holes({4, 5, 7, 5, 4, 9, 3, 4, 6, 4, 7, 3, 6, 4, 5, 3, 9, 5}), 93, {0, 6, 11, 3}},
      {"85", holes({5, 5, 4, 8, 5, 4, 3, 4, 6, 5, 4, 3, 6, 4, 5, 3, 6, 5}), 85, {0, 4, 9}},
      {"scratch", kPar72, 74, {}},
      {"holes of 0",
       holes({8, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60, 55}),
       128,
       {0, 1, 2, 1, 1, 1, 1}},
      {"all negative",
       holes({-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 45, 46}),
       75,
       {}},
  };
  for (const HoleCase& c : cases) {
    EXPECT_EQ(c.holeNumbers, computeCallaway(c.score, kPar72, 72, c.gross).deductedHoleNumber)
        << c.name;
  }
}

// The computation for the current slot writes that slot and the display
// values, which the next computation replaces whatever it finds.
TEST(CallawayTest, ComputesTheCurrentSlot) {
  State state;
  state.tournament.coursePar = 72;
  state.tournament.holePar = kPar72;
  // The table size is set before allocateTables, and slots 3 and 4 are filled only after it.
  state.tournament.maxPlayers = 10;
  allocateTables(state.tournament, state.players);
  PlayerTable& p = state.players;

  p.holeScore[3] = holes({4, 5, 7, 5, 4, 9, 3, 4, 6, 4, 7, 3, 6, 4, 5, 3, 9, 5});
  p.grossScore[3] = 93;
  state.slot = 3;
  CallawayDisplay shown = computeCallawayHandicap(state);
  EXPECT_EQ(16, p.handicap[3]);
  EXPECT_EQ(77, p.netScore[3]);
  const CappedScores kCapped = {0, 4, 5, 0, 5, 4, 0, 3, 4, 6, 4, 0, 3, 6, 4, 5, 3};
  EXPECT_EQ(kCapped, p.cappedScore[3]);
  EXPECT_EQ(2.5f, shown.holesToDeduct);
  EXPECT_EQ(taken({8, 7, 6}), shown.deductedHoles);
  EXPECT_EQ(18, shown.deductedTotal);
  EXPECT_EQ(-2, shown.adjustment);

  // The same slot again, now beyond the table: the old capped scores stay,
  // the display values are back to 0.
  p.grossScore[3] = 140;
  // The gross of 140 is 68 over par, so the handicap is 50 and the net 90, although the holes are
  // still those of the 93 card.
  shown = computeCallawayHandicap(state);
  EXPECT_EQ(50, p.handicap[3]);
  EXPECT_EQ(90, p.netScore[3]);
  EXPECT_EQ(kCapped, p.cappedScore[3]);
  EXPECT_EQ(0, shown.holesToDeduct);
  EXPECT_EQ(taken({}), shown.deductedHoles);
  EXPECT_EQ(0, shown.deductedTotal);
  EXPECT_EQ(0, shown.adjustment);

  // Slot 4, scratch; slot 3 is untouched.
  p.holeScore[4] = kPar72;
  p.grossScore[4] = 72;
  state.slot = 4;
  shown = computeCallawayHandicap(state);
  EXPECT_EQ(0, p.handicap[4]);
  EXPECT_EQ(0, shown.holesToDeduct);
  EXPECT_EQ(taken({}), shown.deductedHoles);
  EXPECT_EQ(72, p.netScore[4]);
  // No computation has reached the table for slot 4, so its capped scores are still the zeros it
  // started with.
  EXPECT_EQ((CappedScores{}), p.cappedScore[4]);
  EXPECT_EQ(50, p.handicap[3]);
}
