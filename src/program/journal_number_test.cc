/*
 * Pins the journal's number text to std::to_chars, character for character. A table of literal
 * texts shows the expected forms, and a sweep then compares the two writers over values gathered
 * in one vector. Both go through small helpers that return the text as a string.
 */
#include "program/journal_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The writer adds no terminating zero, so the returned end bounds the string.
std::string journalText(float value) {
  char text[kJournalNumberRoom];
  return std::string(text, writeJournalNumber(text, value));
}

std::string toCharsText(float value) {
  char text[kJournalNumberRoom];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

TEST(JournalNumberTest, Examples) {
  struct Case {
    float value;
    // The text of the stored float, not of the literal: 16777217 needs 25 bits and rounds to
    // 16777216.
    const char* expected;
  } cases[] = {
      {0, "0"},
      {-0.0f, "-0"},
      {7, "7"},
      {85, "85"},
      {99999, "99999"},
      {10000, "10000"},
      {100000, "1e+05"},
      {123456, "123456"},
      {-5, "-5"},
      {12.5f, "12.5"},
      {-2.5f, "-2.5"},
      {72.25f, "72.25"},
      {0.5f, "0.5"},
      {0.005f, "0.005"},
      {0.0001f, "1e-04"},
      {1.05f, "1.05"},
      {99999.5f, "99999.5"},
      {1.0f / 3, "0.33333334"},
      {1e-8f, "1e-08"},
      {3e38f, "3e+38"},
      {16777217.0f, "16777216"},
      {std::numeric_limits<float>::infinity(), "inf"},
      {-std::numeric_limits<float>::infinity(), "-inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, journalText(c.value)) << c.value;
}

// The quick paths against to_chars: the whole numbers and the decimals of
// up to three places below 100000 that they take, both signs, their float
// neighbours (which they must leave to to_chars) and a spread of bit
// patterns of every size, NaNs included.
TEST(JournalNumberTest, TheSameTextAsToChars) {
  std::vector<float> values;
  for (int n = 0; n <= 100000; ++n) {
    values.push_back(static_cast<float>(n));
    values.push_back(static_cast<float>(n) + 0.5f);
  }
  // A step of 7 reaches every last digit; n = 7 gives 0.7, 0.07 and 0.007.
  for (int n = 0; n < 1000000; n += 7) {
    values.push_back(static_cast<float>(n) / 10);
    values.push_back(static_cast<float>(n) / 100);
    values.push_back(static_cast<float>(n) / 1000);
  }
  // The size is taken once, since the loop appends to the vector it walks and would otherwise
  // never end.
  for (std::size_t i = 0, size = values.size(); i < size; ++i) {
    values.push_back(std::nextafter(values[i], 0.0f));
    values.push_back(std::nextafter(values[i], 1e6f));
  }
  // A 32-bit counter would wrap and never pass the limit. The step is below 65536, so every upper
  // half of the bits occurs.
  for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 65521) {
    values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
  }
  int differing = 0;
  for (float value : values) {
    for (float signed_value : {value, -value}) {
      std::string expected = toCharsText(signed_value);
      std::string text = journalText(signed_value);
      // Counts every difference but reports only the first ten.
      if (text != expected && ++differing <= 10) {
        ADD_FAILURE() << std::bit_cast<std::uint32_t>(signed_value) << ": " << text << " is not "
                      << expected;
      }
    }
  }
  EXPECT_EQ(0, differing);
}

}  // namespace
