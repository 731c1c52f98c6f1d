#include "text/number_syntax.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdlib>
#include <string>

namespace {

TEST(NumberSyntaxTest, TextToNumber) {
  struct Case {
    std::string text;
    float value;
  } cases[] = {
      {"12", 12},
      {"7X", 7},
      {"END", 0},
      {"", 0},
      {"   ", 0},
      {"-1", -1},
      {"+4", 4},
      // Whole numbers of seven digits and of more, leading zeros counted.
      {"9999999", 9999999},
      {"-0000012", -12},
      {"16777217", 16777216},
      {"123456789", 123456792},
      {".5", 0.5f},
      {"5.", 5},
      {".", 0},
      {"-", 0},
      // Blanks anywhere in a number are passed over.
      {"  1 2", 12},
      {"- 1 2 . 5 X", -12.5f},
      {"1 E 2", 100},
      {"1.5E2", 150},
      {"1.5D2", 150},
      {"25E-1", 2.5f},
      {"2E+1", 20},
      // An exponent mark without digits is not part of the number.
      {"2.5E", 2.5f},
      {"3E-X", 3},
      {"E5", 0},
      {"1E39", FLT_MAX},
      {"-1E39", -FLT_MAX},
      {"1E-50", 0},
      {"3.4028234E38", FLT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.value, textToNumber(c.text)) << '"' << c.text << '"';
  }
}

// Fields of up to seven digits with or without a point are read without
// from_chars: each must still give the float nearest to the decimal.
TEST(NumberSyntaxTest, ShortDecimalsGiveTheNearestFloat) {
  for (long digits = 0; digits < 10000000; digits += 9973) {
    for (int places = 0; places <= 7; ++places) {
      std::string text = std::to_string(digits);  // "1234" with 6 places: "0.001234"
      std::size_t point = static_cast<std::size_t>(places);
      if (point > 0) {
        if (text.size() <= point) text.insert(0, point + 1 - text.size(), '0');
        text.insert(text.size() - point, 1, '.');
      }
      EXPECT_EQ(std::strtof(text.c_str(), nullptr), textToNumber(text)) << text;
      EXPECT_EQ(-std::strtof(text.c_str(), nullptr), textToNumber("-" + text)) << text;
    }
  }
}

TEST(NumberSyntaxTest, ScanReportsLengthAndOverflow) {
  struct Case {
    std::string text;
    std::size_t length;
    bool overflow;
  } cases[] = {
      {"12abc", 2, false}, {" 1 2 X", 4, false}, {"1E", 1, false},
      {"1E5,", 3, false},  {"abc", 0, false},    {"  ", 0, false},
      {"1E39", 4, true},   {"- 9D99", 6, true},  {"1E-50", 5, false},
  };
  for (const Case& c : cases) {
    NumberScan scan = scanNumber(c.text);
    EXPECT_EQ(c.length, scan.length) << '"' << c.text << '"';
    EXPECT_EQ(c.overflow, scan.overflow) << '"' << c.text << '"';
  }
}

}  // namespace
