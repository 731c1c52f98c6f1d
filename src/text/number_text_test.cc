#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(NumberTextTest, FixedAndScientificForms) {
  struct Case {
    float value;
    std::string text;
  } cases[] = {
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {5.0f, " 5"},
      {-1.0f, "-1"},
      {0.5f, " .5"},
      {72.5f, " 72.5"},
      {-0.25f, "-.25"},
      {0.05f, " .05"},
      {-3.75f, "-3.75"},
      {123456.5f, " 123456.5"},
      {0.0078125f, " .0078125"},
      {1.0f / 3.0f, " .3333333"},
      {2.0f / 3.0f, " .6666667"},
      // The largest seven-digit whole number stays fixed; one more is not.
      {9999999.0f, " 9999999"},
      {1e7f, " 1E+07"},
      {-1e7f, "-1E+07"},
      // The last significant digit 7 places after the point, and 8.
      {1e-7f, " .0000001"},
      {1e-8f, " 1E-08"},
      {1.5e-7f, " 1.5E-07"},
      // An eighth digit of exactly 5 rounds up (printf would round this
      // exact tie to the even 1.234566E+07).
      {12345665.0f, " 1.234567E+07"},
      {1234567.5f, " 1234568"},
      {12345678.0f, " 1.234568E+07"},
      // Digits come from the exact float: 0.01f is 0.0099999997764...,
      // whose seven 9s round up into a new leading digit.
      {0.01f, " .01"},
      {1e11f, " 1E+11"},
      // 99999995 is not a float: it is stored as 99999992.
      {99999995.0f, " 9.999999E+07"},
      {FLT_MAX, " 3.402823E+38"},
      {-FLT_MAX, "-3.402823E+38"},
      {FLT_MIN, " 1.175494E-38"},
      {FLT_TRUE_MIN, " 1.401298E-45"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, numberText(c.value)) << c.value;
    // Written through a pointer, the same bytes, within the room given.
    char room[kNumberTextRoom];
    std::string written(room, writeNumberText(room, c.value));
    EXPECT_EQ(c.text, written) << c.value;
  }
  // The longest forms fit the room.
  for (float value : {-FLT_MAX, -FLT_TRUE_MIN, -1.234567e-7f, -.1234567f, -9999999.0f, -1234567.5f,
                      std::numeric_limits<float>::quiet_NaN(), -INFINITY}) {
    EXPECT_LE(numberText(value).size(), kNumberTextRoom) << value;
  }
}

// Handicaps and net scores in quarters, as the Callaway computation gives
// them: the digits before the point (none for 0) and the quarter's digits.
TEST(NumberTextTest, QuartersAreWrittenExactly) {
  const char* quarters[] = {"", ".25", ".5", ".75"};
  for (int whole = 0; whole <= 300; ++whole) {
    for (int q = 1; q < 4; ++q) {
      float value = static_cast<float>(whole) + static_cast<float>(q) / 4.0f;
      std::string digits = (whole == 0 ? std::string() : std::to_string(whole)) + quarters[q];
      EXPECT_EQ(" " + digits, numberText(value)) << value;
      EXPECT_EQ("-" + digits, numberText(-value)) << value;
    }
  }
}

}  // namespace
