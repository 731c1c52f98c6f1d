#include "text/format_field.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FormatFieldTest, NumberFields) {
  struct Case {
    const char* field;
    float value;
    std::string text;
  } cases[] = {
      {"###", 7, "  7"},
      {"###", -5, " -5"},
      {"###", 0, "  0"},
      {"###", 999, "999"},
      {"###", -99, "-99"},
      {"###", 1000, "%1000"},
      {"###", 1234, "%1234"},
      {"###", -123, "%-123"},
      // Halves go away from zero; anything short of a half does not.
      {"###", 12.5f, " 13"},
      {"###", 0.5f, "  1"},
      {"###", 0.49999997f, "  0"},
      {"###", -2.5f, " -3"},
      {"###", -0.4f, "  0"},
      {"###", 998.5f, "999"},
      {"###", 999.5f, "%1000"},
      {"####", -1, "  -1"},
      {"####", 85, "  85"},
      {"####", 9999, "9999"},
      {"####", -999, "-999"},
      {"####", -1000, "%-1000"},
      // Large values, all their digits, on both sides of a 64-bit integer's
      // reach.
      {"###", -123456789.0f, "%-123456792"},
      {"###", 1e15f, "%999999986991104"},
      {"###", 1e16f, "%10000000272564224"},
      {"###", -3e38f, "%-300000000549775575777803994281145270272"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, formatField(c.field, c.value)) << c.field << " " << c.value;
    // Appended after what a line holds already, the same characters.
    std::string line = "AB\xc3\x89";
    appendFormatField(line, c.field, c.value);
    EXPECT_EQ(std::string("AB\xc3\x89").append(c.text), line) << c.field << " " << c.value;
  }
}

TEST(FormatFieldTest, TextFields) {
  // Appended rather than "\\" + std::string(...): GCC 12 at -O3 warns
  // falsely (-Wrestrict) on a literal before a temporary string.
  const std::string field19 = std::string(1, '\\').append(17, ' ').append(1, '\\');
  const std::string field15 = std::string(1, '\\').append(13, ' ').append(1, '\\');
  struct Case {
    std::string field;
    std::string text;
    std::string result;
  } cases[] = {
      {"\\  \\", "AB", "AB  "},
      {"\\  \\", "ABCD", "ABCD"},
      {"\\  \\", "ABCDE", "ABCD"},
      {"\\  \\", "", "    "},
      {field19, "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRS"},
      {field15, "SMITH", "SMITH          "},
      // Widths count characters: a letter of two or three bytes is one
      // position, never cut inside; a byte that is no UTF-8 is one too.
      {"\\  \\", "\xc3\x89T\xc3\x89", "\xc3\x89T\xc3\x89 "},
      {"\\  \\", "\xc3\x89T\xc3\x89S!", "\xc3\x89T\xc3\x89S"},
      {"\\  \\", "\xe6\x9d\xb1\xe4\xba\xac", "\xe6\x9d\xb1\xe4\xba\xac  "},
      {"\\  \\", "M\xdcLLER", "M\xdcLL"},
      {field19,
       "JOS\xc3\x89 M\xc3\x9cLLER-GARC\xc3\x8d"
       "A JR",
       "JOS\xc3\x89 M\xc3\x9cLLER-GARC\xc3\x8d"
       "A "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, formatField(c.field, c.text)) << c.field << "|" << c.text;
    // The width counts the field's own characters only.
    std::string line = "AB\xc3\x89";
    appendFormatField(line, c.field, c.text);
    EXPECT_EQ(std::string("AB\xc3\x89").append(c.result), line) << c.field << "|" << c.text;
  }
}

}  // namespace
