#include "text/number_syntax.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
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

// The shortcut reads what the whole grammar reads, to the bit: every
// short decimal, and nothing that is not one. Each text is read where the
// file reader reads it, with eight characters or more after it (the
// shortcut then takes eight at once) and at the very end of the bytes.
TEST(NumberSyntaxTest, TheShortcutReadsShortDecimalsAsTheWholeGrammar) {
  struct Case {
    std::string text;
    std::size_t stop;  // where the shortcut stops; 0: not a short decimal
    float value;       // what the whole grammar reads up to `stop`
  } cases[] = {
      {"0", 1, 0},
      {"-0", 2, -0.0f},
      {"7", 1, 7},
      {"72", 2, 72},
      {"-3", 2, -3},
      {"1234567", 7, 1234567},
      {"9999999", 7, 9999999},
      {"-0000012", 8, -12},  // seven digits, leading zeros counted
      {"-00000012", 0, 0},
      {"12345678", 0, 0},
      {"0000000", 7, 0},
      {"12.5", 4, 12.5f},
      {".25", 3, 0.25f},
      {"-.5", 3, -0.5f},
      {"5.", 2, 5},
      {"0.1", 3, 0.1f},
      {"9.999999", 8, 9.999999f},
      {".1234567", 8, 0.1234567f},
      {"1234567.", 8, 1234567},
      {"1.2345678", 0, 0},
      {".", 0, 0},
      {"-", 0, 0},
      {"-.", 0, 0},
      {"", 0, 0},
      // The shortcut stops at what it does not read; the caller decides.
      {"7X", 1, 7},
      {"1.2.3", 3, 1.2f},
      {"1E5", 1, 1},
      {"2D3", 1, 2},
      {"1 2", 1, 1},
      {"12,", 2, 12},
      {"12\r\n", 2, 12},
      {"3\x1a", 1, 3},
      {"4/", 1, 4},     // the byte below '0'
      {"4:", 1, 4},     // and the one above '9'
      {"4\x80", 1, 4},  // bytes with the top bit set
      {"4\xb9", 1, 4},
      {"4\xba", 1, 4},
      {"4\xff", 1, 4},
      {std::string("4\0", 2), 1, 4},
      {"+4", 0, 0},  // a plus sign is for the whole grammar
      {"--1", 0, 0},
      {" 5", 0, 0},
  };
  for (const Case& c : cases) {
    for (std::string bytes : {c.text, c.text + "         9"}) {
      const char* begin = bytes.data();
      float value = -99;
      const char* stop = scanShortDecimal(begin, begin + bytes.size(), value);
      std::string shown = '"' + bytes + '"';
      if (c.stop == 0) {
        EXPECT_EQ(nullptr, stop) << shown;
        EXPECT_EQ(-99, value) << shown;
        continue;
      }
      ASSERT_NE(nullptr, stop) << shown;
      EXPECT_EQ(c.stop, static_cast<std::size_t>(stop - begin)) << shown;
      NumberScan full = scanNumberInFull(std::string_view(begin, c.stop));
      EXPECT_EQ(c.stop, full.length) << shown;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(c.value), std::bit_cast<std::uint32_t>(full.value))
          << shown;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(full.value), std::bit_cast<std::uint32_t>(value))
          << shown;
    }
  }
}

// Every byte after every count of digits, with and without a minus, read
// eight characters at once and one at a time: the two agree with each
// other and with the whole grammar.
TEST(NumberSyntaxTest, TheShortcutFindsTheEndOfTheDigitsAfterAnyByte) {
  const std::string digits = "31415926";
  for (std::string sign : {"", "-"}) {
    for (std::size_t count = 0; count <= digits.size(); ++count) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string text = sign + digits.substr(0, count) + static_cast<char>(byte);
        std::string padded = text + "        ";
        float fast = -99;
        float slow = -99;
        const char* fastStop = scanShortDecimal(padded.data(), padded.data() + padded.size(), fast);
        const char* slowStop = scanShortDecimal(text.data(), text.data() + text.size(), slow);
        std::string shown = sign + digits.substr(0, count) + " then byte " + std::to_string(byte);
        ASSERT_EQ(fastStop == nullptr, slowStop == nullptr) << shown;
        if (fastStop == nullptr) {
          // No short decimal: no digit, or more than seven.
          std::size_t read = count + (byte >= '0' && byte <= '9' ? 1 : 0);
          EXPECT_TRUE(read == 0 || read > 7) << shown;
          continue;
        }
        std::size_t length = static_cast<std::size_t>(fastStop - padded.data());
        EXPECT_EQ(length, static_cast<std::size_t>(slowStop - text.data())) << shown;
        NumberScan full = scanNumberInFull(std::string_view(padded.data(), length));
        EXPECT_EQ(length, full.length) << shown;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(full.value), std::bit_cast<std::uint32_t>(fast))
            << shown;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(full.value), std::bit_cast<std::uint32_t>(slow))
            << shown;
      }
    }
  }
}

// Whole numbers of one to seven digits read eight characters at once give
// the number itself.
TEST(NumberSyntaxTest, TheShortcutReadsEveryWholeNumberOfUpToSevenDigits) {
  for (long n = 0; n < 10000000; n += (n < 100000 ? 1 : 7)) {
    std::string text = std::to_string(n) + " ,      ";
    float value = -1;
    const char* stop = scanShortDecimal(text.data(), text.data() + text.size(), value);
    ASSERT_EQ(text.data() + std::to_string(n).size(), stop) << n;
    ASSERT_EQ(static_cast<float>(n), value) << n;
  }
}

}  // namespace
