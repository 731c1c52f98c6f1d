#include "export/hole_statistics.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "model/holes.h"

namespace {

// Pars 4 4 3 5 4 4 3 4 5 on both nines.
HoleScores pars() { return {0, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}; }

HoleScores card(float everyHole) {
  HoleScores scores{};
  for (int h = 1; h <= kHoles; ++h) scores[h] = everyHole;
  return scores;
}

TEST(HoleTallyTest, SortsEachScoreByItsDifferenceFromPar) {
  // Hole 4 is a par 5: one score of each kind, fractions of an edited file
  // included, each falling to the lower count; a NaN, which is below no
  // boundary, among the worst.
  struct Case {
    float score;
    int eagle, birdie, par, bogey, doubleOrWorse;
  };
  const Case cases[] = {
      {1, 1, 0, 0, 0, 0},
      {3, 1, 0, 0, 0, 0},
      {3.5f, 0, 1, 0, 0, 0},
      {4, 0, 1, 0, 0, 0},
      {4.5f, 0, 0, 1, 0, 0},
      {5, 0, 0, 1, 0, 0},
      {5.5f, 0, 0, 1, 0, 0},
      {6, 0, 0, 0, 1, 0},
      {6.5f, 0, 0, 0, 1, 0},
      {7, 0, 0, 0, 0, 1},
      {12, 0, 0, 0, 0, 1},
      {-1, 1, 0, 0, 0, 0},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    HoleTally tally(pars());
    HoleScores scores = card(4);
    scores[4] = c.score;
    tally.addCard(scores);
    const HoleStatistics& hole = tally.hole(4);
    EXPECT_EQ(1, hole.scores) << c.score;
    EXPECT_EQ(c.eagle, hole.eagleOrBetter) << c.score;
    EXPECT_EQ(c.birdie, hole.birdie) << c.score;
    EXPECT_EQ(c.par, hole.parsMade) << c.score;
    EXPECT_EQ(c.bogey, hole.bogey) << c.score;
    EXPECT_EQ(c.doubleOrWorse, hole.doubleOrWorse) << c.score;
  }
}

TEST(HoleTallyTest, AveragesTheScoresAndLeavesOutEmptyHoles) {
  HoleTally tally(pars());
  tally.addCard(card(4));
  tally.addCard(card(5));
  HoleScores incomplete = card(6);
  incomplete[3] = 0;  // no score on hole 3
  tally.addCard(incomplete);

  const HoleStatistics& hole1 = tally.hole(1);  // par 4: 4, 5, 6
  EXPECT_EQ(4, hole1.par);
  EXPECT_EQ(3, hole1.scores);
  EXPECT_DOUBLE_EQ(5, hole1.average());
  EXPECT_DOUBLE_EQ(1, hole1.overPar());
  EXPECT_EQ(1, hole1.parsMade);
  EXPECT_EQ(1, hole1.bogey);
  EXPECT_EQ(1, hole1.doubleOrWorse);

  const HoleStatistics& hole3 = tally.hole(3);  // par 3: 4, 5
  EXPECT_EQ(2, hole3.scores);
  EXPECT_DOUBLE_EQ(4.5, hole3.average());
  EXPECT_DOUBLE_EQ(1.5, hole3.overPar());
  EXPECT_EQ(0, hole3.parsMade + hole3.birdie + hole3.eagleOrBetter);
}

TEST(HoleTallyTest, HardestHolesAreAllThatShareTheHighestOverPar) {
  HoleTally none(pars());
  std::array<bool, kHoles + 1> noScores = none.hardestHoles();
  for (int h = 1; h <= kHoles; ++h) EXPECT_FALSE(noScores[h]) << h;
  EXPECT_DOUBLE_EQ(0, none.hole(5).average());

  HoleTally tally(pars());
  HoleScores scores = card(1);  // every hole under par...
  scores[7] = 4;                // ...but the par-3 7th and 16th one over
  scores[16] = 4;
  tally.addCard(scores);
  std::array<bool, kHoles + 1> hardest = tally.hardestHoles();
  for (int h = 1; h <= kHoles; ++h) EXPECT_EQ(h == 7 || h == 16, hardest[h]) << h;

  // When every hole played under par the least bad one is the hardest.
  HoleTally under(pars());
  under.addCard(card(2));
  std::array<bool, kHoles + 1> least = under.hardestHoles();
  for (int h = 1; h <= kHoles; ++h) EXPECT_EQ(pars()[h] == 3, least[h]) << h;
}

}  // namespace
