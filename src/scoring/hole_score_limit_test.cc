#include "scoring/hole_score_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

HoleScores holes(const std::vector<float>& scores) {
  HoleScores score{};
  for (std::size_t i = 0; i < scores.size(); ++i) score[i + 1] = scores[i];
  return score;
}

TEST(HoleScoreLimitTest, ExactTotalDigits) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    std::vector<float> scores;  // holes 1 onwards, all added
    int digits;
  } cases[] = {
      {{}, 0},
      {{4, 5, 4}, 2},  // 13
      {{9999999}, 7},
      {{9999999, 1}, 1},  // 1E+07: one digit
      {{9999999, 2}, 8},  // 10000001
      {{1e30f, 36}, 31},
      {{3e38f, -3e38f}, 0},
      {{-5, 2}, 1},       // -3
      {{4.5f, .25f}, 3},  // 4.75
      {{.1f, .2f}, 1},    // .3, the digits the file holds
      {{1234567, .5f}, 8},
      {{1e-7f, 39}, 9},
      {{-1e-7f, 39}, 9},  // 38.9999999
      {{4, inf}, -1},
      {{std::nanf("")}, -1},
  };
  for (const Case& c : cases) {
    HoleScores score = holes(c.scores);
    EXPECT_EQ(c.digits, exactTotalDigits(score, 1, kHoles)) << ::testing::PrintToString(c.scores);
  }
}

// One hole of a normal card (front 44, back 41: 85) replaced, holes 1 to
// `hole` typed so far.
TEST(HoleScoreLimitTest, ScoresAtTheLimits) {
  const std::vector<float> card = {5, 5, 4, 8, 5, 4, 3, 4, 6, 5, 4, 3, 6, 4, 5, 3, 6, 5};
  struct Case {
    int hole;
    float score;
    int typedTo;  // the holes typed so far
    bool fits;
  } cases[] = {
      {4, 3e38f, 4, false},
      {4, -3e38f, 4, false},
      {4, 1e30f, 4, false},
      {4, 9999999, 4, false},
      {4, 9999999, 18, false},
      {4, 0, 18, true},
      {4, 99, 18, true},
      {4, -3, 18, true},
      {4, 4.5f, 18, true},
      // Front 9999958, gross 9999999: the largest gross of seven digits.
      {1, 9999919, 18, true},
      // Gross 1E+07 needs one digit; 10000001 needs eight.
      {1, 9999920, 18, true},
      {1, 9999921, 18, false},
      // Front 1E+07 while only the front is typed; the back makes the gross
      // 10000041.
      {1, 9999961, 9, true},
      {1, 9999961, 18, false},
      // The same limits through a back-nine hole.
      {10, 9999919, 18, true},
      {10, 9999921, 18, false},
      {10, 3e38f, 10, false},
      {1, .1234567f, 1, true},
      {1, .1234567f, 2, false},
  };
  for (const Case& c : cases) {
    HoleScores score = holes(card);
    score[c.hole] = c.score;
    for (int h = c.typedTo + 1; h <= kHoles; ++h) score[h] = 0;
    EXPECT_EQ(c.fits, totalsFitTheFile(score, c.typedTo))
        << c.score << " at hole " << c.hole << ", holes to " << c.typedTo;
  }
}

// Whole cards of large whole scores, each below a million, whose totals
// reach ten million or do not.
TEST(HoleScoreLimitTest, WholeCardsOfLargeScores) {
  struct Case {
    float each;  // every hole
    bool fits;
  } cases[] = {
      {4, true},        {555555, true},  // front and back 4999995, gross 9999990
      {555556, false},                   // gross 10000008
      {600000, true},                    // gross 1.08E+07: three digits
      {999999, false},                   // gross 17999982
      {-555556, false}, {-4, true},
  };
  for (const Case& c : cases) {
    HoleScores score{};
    for (int h = 1; h <= kHoles; ++h) score[h] = c.each;
    EXPECT_EQ(c.fits, totalsFitTheFile(score, kHoles)) << c.each;
  }
}

// After a -1 the card starts again at hole 1 while the later holes still
// hold what was typed before: only holes 1 to `hole` count. Twelve holes
// of 900001 total 10800012 (eight digits) whatever the six after them
// hold, and eleven total 9900011.
TEST(HoleScoreLimitTest, HolesAfterTheOneTypedAreNotCounted) {
  struct Case {
    float later;  // holes 13 to 18
    int hole;
    bool fits;
  } cases[] = {
      {-900000, 12, false}, {0, 12, false},     {-1, 12, false},
      {-900000, 11, true},  {999999, 11, true}, {1e30f, 11, true},
  };
  for (const Case& c : cases) {
    HoleScores score{};
    for (int h = 1; h <= 12; ++h) score[h] = 900001;
    for (int h = 13; h <= kHoles; ++h) score[h] = c.later;
    EXPECT_EQ(c.fits, totalsFitTheFile(score, c.hole)) << c.later << " " << c.hole;
  }
}

}  // namespace
