/*
 * Checks the three roundings on tables of inputs, mostly halves and negative numbers, where they
 * differ: 2.5 gives 2 by wholeNumber and intOf but 3 by roundHalfUp.
 */
#include "model/rounding.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  float input;
  float expected;
};

TEST(RoundingTest, WholeNumberSendsHalvesToTheEvenNeighbour) {
  const Case cases[] = {
      {2.5f, 2},   {3.5f, 4},  {0.5f, 0}, {1.5f, 2},  {-2.5f, -2}, {-3.5f, -4},
      {10.5f, 10}, {2.6f, 3},  {2.4f, 2}, {-0.4f, 0}, {6.4f, 6},   {255.5f, 256},
      {0, 0},      {125, 125}, {-1, -1},  {9.5f, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, wholeNumber(c.input)) << c.input;
}

TEST(RoundingTest, IntOfIsTheFloor) {
  // The negative fractions tell a floor from a cut towards zero, which would turn -0.0001 into 0
  // instead of -1.
  const Case cases[] = {
      {2.9f, 2},   {2, 2},   {0.5f, 0},      {-0.5f, -1},
      {-2.5f, -3}, {-3, -3}, {-0.0001f, -1}, {125.0f, 125},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, intOf(c.input)) << c.input;
}

TEST(RoundingTest, RoundHalfUpTakesHalvesUpwards) {
  // Upwards means towards the larger number: -2.5 + 0.5 is -2, which the floor keeps, while -2.6 +
  // 0.5 is about -2.1 and falls to -3.
  const Case cases[] = {
      {2.5f, 3}, {3.5f, 4}, {0.5f, 1}, {2.4f, 2}, {-2.5f, -2}, {-2.6f, -3}, {-0.5f, 0}, {7, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, roundHalfUp(c.input)) << c.input;
}

}  // namespace
