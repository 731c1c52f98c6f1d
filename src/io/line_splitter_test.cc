/*
 * Checks that a LineSplitter gives the same lines whether a line end or the end of input closes
 * them, and that lines and single bytes share one position.
 */
#include "io/line_splitter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> takeAll(LineSplitter& input) {
  std::vector<std::string> lines;
  while (std::optional<std::string> line = input.takeLine()) lines.push_back(*line);
  return lines;
}

TEST(LineSplitterTest, Lines) {
  struct Case {
    std::string bytes;
    std::vector<std::string> before;  // lines before the input has ended
    std::vector<std::string> after;   // lines once it has
  } cases[] = {
      {"ABC\r\nDEF\n", {"ABC", "DEF"}, {}},
      {"ABC\nDEF", {"ABC"}, {"DEF"}},
      {"\n\r\n", {"", ""}, {}},
      {"A\rB\n", {"A\rB"}, {}},
      {std::string(300, 'x') + "\r\nY\n", {std::string(255, 'x'), "Y"}, {}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    LineSplitter input;
    input.append(c.bytes);
    // The first pass must come before markEnded(): "ABC\nDEF" gives only "ABC" here and holds
    // "DEF" back until the end is known.
    EXPECT_EQ(c.before, takeAll(input)) << c.bytes;
    input.markEnded();
    EXPECT_EQ(c.after, takeAll(input)) << c.bytes;
    EXPECT_FALSE(input.hasLine()) << c.bytes;
    EXPECT_FALSE(input.hasByte()) << c.bytes;
  }
}

TEST(LineSplitterTest, LinesAndBytesInterleavedOverALongInput) {
  LineSplitter input;
  std::string expected;
  // This is 20890 bytes in all, so compact() erases the used front once more than half is taken,
  // and the later checks run on a shifted buffer.
  for (int i = 0; i < 2000; ++i) input.append("LINE " + std::to_string(i) + "\nK");
  for (int i = 0; i < 2000; ++i) {
    ASSERT_TRUE(input.hasLine()) << i;
    EXPECT_EQ("LINE " + std::to_string(i), input.takeLine()) << i;
    EXPECT_EQ('K', input.takeByte()) << i;
  }
  EXPECT_EQ(std::nullopt, input.takeByte());
}

}  // namespace
