#include "text/text_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextColumnsTest, CharacterLengthAndColumns) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t firstLength;
    int columns;
  } cases[] = {
      {"empty", "", 0, 0},
      {"ASCII", "JOSE", 1, 4},
      {"two-byte letter", "\xc3\x89T\xc3\x89", 2, 3},                      // ÉTÉ
      {"three-byte letter", "\xe1\xba\x9eZ", 3, 2},                        // ẞZ
      {"four-byte character", "\xf0\x9f\x8f\x8c!", 4, 2},                  // golfer
      {"wide character is one column", "\xe6\x9d\xb1\xe4\xba\xac", 3, 2},  // 東京
      {"8-bit byte of an old file", "M\xdcLLER", 1, 6},
      {"lone 8-bit first byte", "\xdcLLER", 1, 5},
      {"stray continuation byte", "\x89Z", 1, 2},
      {"cut sequence", "\xe1\xbaZ", 1, 3},
      {"cut at the end", "A\xe1\xba", 1, 3},
      {"overlong form", "\xc0\xaf", 1, 2},
      {"overlong three bytes", "\xe0\x80\xaf", 1, 3},
      {"surrogate", "\xed\xa0\x80", 1, 3},
      {"last of the surrogate range is fine", "\xed\x9f\xbf", 3, 1},
      {"above U+10FFFF", "\xf4\x90\x80\x80", 1, 4},
      {"U+10FFFF", "\xf4\x8f\xbf\xbf", 4, 1},
      {"byte F5 and up", "\xf5\x80\x80\x80", 1, 4},
      {"control characters count one each", "\t\x1b", 1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.firstLength, characterLength(c.text)) << c.name;
    EXPECT_EQ(c.columns, textColumns(c.text)) << c.name;
  }
}

// The ASCII run is read eight bytes at a time: a letter of two bytes at
// every place of a longer text, inside a word of eight and at its edges,
// ends the run there and counts one column; a text of ASCII alone is one
// run whatever its length.
TEST(TextColumnsTest, AsciiRunsEndAtTheFirstByteFrom128Up) {
  for (std::size_t at = 0; at <= 20; ++at) {
    std::string text = std::string(at, 'A') + "\xc3\x89" + std::string(20 - at, 'B');
    EXPECT_EQ(at, asciiPrefix(text)) << at;
    EXPECT_EQ(21, textColumns(text)) << at;
    // A stray byte of an old file in the same place, and a second letter.
    text = std::string(at, 'A') + "\xdc" + std::string(20 - at, 'B') + "\xe6\x9d\xb1Z";
    EXPECT_EQ(at, asciiPrefix(text)) << at;
    EXPECT_EQ(23, textColumns(text)) << at;
  }
  for (std::size_t length = 0; length <= 17; ++length) {
    std::string text(length, '~');
    EXPECT_EQ(length, asciiPrefix(text)) << length;
    EXPECT_EQ(static_cast<int>(length), textColumns(text)) << length;
  }
  EXPECT_EQ(3u, asciiPrefix(std::string_view("ABC\x80"
                                             "DEFGHIJKLMNOP")));
}

TEST(TextColumnsTest, PrefixesNeverCutInsideACharacter) {
  const std::string name = "JOS\xc3\x89 M\xc3\x9cLLER";  // JOSÉ MÜLLER, 11 characters
  struct Case {
    int columns;
    std::size_t bytes;
  } cases[] = {{0, 0}, {-3, 0}, {3, 3}, {4, 5}, {5, 6}, {7, 9}, {11, 13}, {30, 13}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.bytes, columnsPrefix(name, c.columns)) << c.columns;
  }

  struct Within {
    std::size_t limit;
    std::size_t bytes;
  } within[] = {{0, 0}, {3, 3}, {4, 3}, {5, 5}, {7, 7}, {8, 7}, {9, 9}, {13, 13}, {99, 13}};
  for (const Within& c : within) {
    EXPECT_EQ(c.bytes, wholeCharactersWithin(name, c.limit)) << c.limit;
  }
  // Bytes that are no valid sequence are characters of one byte each.
  EXPECT_EQ(2u, wholeCharactersWithin("A\xe1\xba", 2));
}

TEST(TextColumnsTest, LastCharacterReadsAsFromTheStart) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t length;
  } cases[] = {
      {"empty", "", 0},
      {"ASCII", "AB", 1},
      {"two-byte letter", "JOS\xc3\x89", 2},
      {"four-byte character", "A\xf0\x9f\x8f\x8c", 4},
      {"stray continuation after a letter", "\xc3\x89\x89", 1},
      {"cut sequence at the end", "A\xe1\xba", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.length, lastCharacterLength(c.text)) << c.name;
}

TEST(TextColumnsTest, BeginsCharacter) {
  struct Case {
    std::string bytes;
    bool begins;
  } cases[] = {
      {"", false},         {"A", false},           {"\xc3", true},          {"\xc3\x89", false},
      {"\xe1", true},      {"\xe1\xba", true},     {"\xe1\xba\x9e", false}, {"\xe1Z", false},
      {"\xe0\x80", false}, {"\xf0\x9f\x8f", true}, {"\x89", false},         {"\xff", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.begins, beginsCharacter(c.bytes)) << testing::PrintToString(c.bytes);
  }
}

}  // namespace
