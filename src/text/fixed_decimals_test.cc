/*
 * Runs fixedDecimals over one table of values and compares whole strings, so digits, sign and
 * padding zeros all count.
 */
#include "text/fixed_decimals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FixedDecimalsTest, RoundsTheExactValueAndDropsTheSignOfZero) {
  struct Case {
    double value;
    int decimals;
    std::string expected;
  };
  // 0.125, 0.375, -1.25 and 36.25 are exact in binary, so these true halves go to the even digit;
  // -0.005 is held slightly past its half and gives -0.01.
  const Case cases[] = {
      {4.5, 2, "4.50"},    {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},  {4.525, 2, "4.53"},
      {-0.001, 2, "0.00"}, {-0.005, 2, "-0.01"},
      {-1.25, 1, "-1.2"},  {123.0, 0, "123"},
      {36.25, 1, "36.2"},  {1e20, 1, "100000000000000000000.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, fixedDecimals(c.value, c.decimals)) << c.value;
  }
}

}  // namespace
