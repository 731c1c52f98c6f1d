#include "input/line_splitter.h"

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
      {"A\rB\n", {"AB"}, {}},
      {std::string(300, 'x') + "\r\nY\n", {std::string(255, 'x'), "Y"}, {}},
      {std::string(255, 'x') + "\r\n", {std::string(255, 'x')}, {}},
      // The limit is 255 bytes, and a line is cut between whole UTF-8
      // characters: the letter that would cross it goes whole.
      {std::string(254, 'x') + "\xc3\x89\n", {std::string(254, 'x')}, {}},
      {std::string(253, 'x') + "\xc3\x89\n", {std::string(253, 'x') + "\xc3\x89"}, {}},
      {std::string(253, 'x') + "\xf0\x9f\x8f\x8c"
                               "x\n",
       {std::string(253, 'x')},
       {}},
      // A byte that begins no character is one of its own and fits.
      {std::string(254, 'x') + "\xc3"
                               "xx\n",
       {std::string(254, 'x') + "\xc3"},
       {}},
      {"", {}, {}},
      // Control characters are dropped wherever they stand, and do not
      // count towards the 255 characters a line keeps.
      {"AL\x1aX\nA\"B\rC\n", {"ALX", "A\"BC"}, {}},
      {std::string("F1\0.bak\n", 8) + "\t\x1b[2J\x7f\n", {"F1.bak", "[2J"}, {}},
      {std::string(300, '\x01') + std::string(255, 'y') + "\x01z\n", {std::string(255, 'y')}, {}},
      {"\x1b\x1b\n\x04", {""}, {}},
      // So are U+0080 to U+009F in UTF-8 (U+009B is ESC [ to a terminal);
      // letters in UTF-8 and the single bytes of 8-bit text stay.
      {"\xc2\x9b"
       "2J REN\xc3\xa9\xc2\x9d"
       "0;X\xc2\x9c\n\x9b"
       "A\xc2\n",
       {"2J REN\xc3\xa9"
        "0;X",
        "\x9b"
        "A\xc2"},
       {}},
      {"\xc2\xc2\x9b\x9b"
       "A\n",
       {"A"},
       {}},
  };
  for (const Case& c : cases) {
    LineSplitter input;
    input.append(c.bytes);
    EXPECT_EQ(c.before, takeAll(input)) << c.bytes;
    input.markEnded();
    EXPECT_EQ(c.after, takeAll(input)) << c.bytes;
    EXPECT_FALSE(input.hasLine()) << c.bytes;
    EXPECT_FALSE(input.hasByte()) << c.bytes;
  }
}

TEST(LineSplitterTest, ALineThatNeverEndsKeepsOnlyWhatCanBeTaken) {
  // Megabytes without a line end (a stream of zeros, say) must neither
  // fill the memory nor slow each read down.
  LineSplitter input;
  for (int i = 0; i < 1000; ++i) input.append(std::string(4096, 'z'));
  EXPECT_FALSE(input.hasLine());
  EXPECT_EQ(LineSplitter::kKeptOfLine, input.buffered());
  input.append("\r\nNEXT\n");
  EXPECT_EQ(std::optional<std::string>(std::string(255, 'z')), input.takeLine());
  EXPECT_EQ(std::optional<std::string>("NEXT"), input.takeLine());
  EXPECT_FALSE(input.hasLine());
}

TEST(LineSplitterTest, LinesAndBytesInterleavedOverALongInput) {
  LineSplitter input;
  std::string expected;
  for (int i = 0; i < 2000; ++i) input.append("LINE " + std::to_string(i) + "\nK");
  for (int i = 0; i < 2000; ++i) {
    ASSERT_TRUE(input.hasLine()) << i;
    EXPECT_EQ("LINE " + std::to_string(i), input.takeLine()) << i;
    EXPECT_EQ('K', input.takeByte()) << i;
  }
  EXPECT_EQ(std::nullopt, input.takeByte());
}

TEST(LineSplitterTest, SplitsLinesAndBytes) {
  LineSplitter input;
  input.append("A\r\nB");
  EXPECT_TRUE(input.hasLine());
  EXPECT_EQ(std::optional<std::string>("A"), input.takeLine());
  EXPECT_FALSE(input.hasLine());  // "B" may still go on
  EXPECT_EQ(std::nullopt, input.takeLine());
  input.append("C\r");
  input.markEnded();
  EXPECT_EQ(std::optional<std::string>("BC"), input.takeLine());  // a last line without "\n"
  EXPECT_EQ(std::nullopt, input.takeLine());
  EXPECT_FALSE(input.hasByte());

  LineSplitter bytes;
  bytes.append(
      "\x1a"
      "K\n");  // a control character is no key either
  EXPECT_EQ(std::optional<char>('K'), bytes.takeByte());
  EXPECT_EQ(std::optional<std::string>(""), bytes.takeLine());
  EXPECT_EQ(std::nullopt, bytes.takeByte());

  // Cut after the 255th character, the rest of that line dropped; long
  // input keeps its lines in order across the buffer's compaction.
  LineSplitter big;
  for (int i = 0; i < 100; ++i) big.append(std::string(256, char('a' + i % 26)) + "\n");
  big.markEnded();
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(std::optional<std::string>(std::string(255, char('a' + i % 26))), big.takeLine())
        << i;
  }
  EXPECT_EQ(std::nullopt, big.takeLine());
}

}  // namespace
