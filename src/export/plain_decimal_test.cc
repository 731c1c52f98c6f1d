/*
 * Checks plainDecimal against exact strings, first over ordinary, signed and boundary values and
 * then at both ends of a float's range.
 */
#include "export/plain_decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(PlainDecimalTest, WritesTheShortestPlainDecimal) {
  struct Case {
    float value;
    std::string expected;
  };
  // The whole numbers straddle 2^24 = 16777216: 16777215 is the last one converted as an integer,
  // while 16777216 goes through the fixed notation. Both must come out as bare digits.
  const Case cases[] = {
      {0, "0"},
      {-0.0f, "0"},
      {72, "72"},
      {-3, "-3"},
      {0.5f, "0.5"},
      {-0.25f, "-0.25"},
      {33.5f, "33.5"},
      {1.0f / 3, "0.33333334"},
      {0.1f, "0.1"},
      {1e7f, "10000000"},
      {16777215.0f, "16777215"},
      {-16777215.0f, "-16777215"},
      {16777216.0f, "16777216"},
      {-33554432.0f, "-33554432"},
      {8388607.5f, "8388607.5"},
      {123456789.0f, "123456792"},  // the float's own value,
      {1e-8f, "0.00000001"},
      {std::numeric_limits<float>::infinity(), "inf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, plainDecimal(c.value)) << c.value;
  }
}

TEST(PlainDecimalTest, TheExtremesFit) {
  EXPECT_EQ(39u, plainDecimal(std::numeric_limits<float>::max()).size());
  std::string tiny = plainDecimal(std::numeric_limits<float>::denorm_min());
  EXPECT_EQ("0.000000000000000000000000000000000000000000001", tiny);
}

}  // namespace
