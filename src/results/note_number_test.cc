/*
 * Checks noteNumber against a table of floats and their expected texts, covering rounding, dropped
 * zeros, a lost minus sign and values that are not finite.
 */
#include "results/note_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(NoteNumberTest, TwoDecimalsAtMostWithoutTrailingZeros) {
  struct Case {
    float value;
    std::string text;
  } cases[] = {
      {14.0f, "14"},
      {33.5f, "33.5"},
      {11.0f + 1.0f / 3.0f, "11.33"},
      {34.0f - 11.0f / 6.0f, "32.17"},
      {0.5f, "0.5"},
      {-0.25f, "-0.25"},
      {0.0f, "0"},
      {-0.001f, "0"},
      {-3.0f, "-3"},
      {2.675f, "2.67"},  // the float is just below 2.675
      {1e7f, "10000000"},
      {std::numeric_limits<float>::infinity(), "INF"},
      {std::numeric_limits<float>::quiet_NaN(), "NAN"},
  };
  // The streamed value tells which row failed, as all rows share this check.
  for (const Case& c : cases) EXPECT_EQ(c.text, noteNumber(c.value)) << c.value;
}

}  // namespace
