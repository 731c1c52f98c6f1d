#include "text/typed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TypedTextTest, EveryControlCharacterBecomesAQuestionMark) {
  // Every byte value once: 0 to 31 and 127 are control characters, the
  // blank, the printable characters and the bytes from 128 up are not.
  std::string all;
  std::string expected;
  for (int b = 0; b < 256; ++b) {
    char c = static_cast<char>(b);
    all.push_back(c);
    bool control = b < 32 || b == 127;
    EXPECT_EQ(control, isControlCharacter(c)) << b;
    expected.push_back(control ? '?' : c);
  }
  replaceControlCharacters(all);
  EXPECT_EQ(expected, all);

  std::string osc = "\x1b]0;OWNED\x07 \x1b[2J";
  replaceControlCharacters(osc);
  EXPECT_EQ("?]0;OWNED? ?[2J", osc);
}

// U+0080 to U+009F written in UTF-8 are control characters too: a terminal
// takes U+009B as ESC [ and U+009D as ESC ]. Each becomes one "?"; the
// letters around them in UTF-8, and single bytes of 8-bit names, stay.
TEST(TypedTextTest, TheControlCharactersOfUtf8BecomeAQuestionMarkEach) {
  struct Case {
    std::string text;
    std::string shown;
  } cases[] = {
      {"\xc2\x9b"
       "2J",
       "?2J"},
      {"\xc2\x9d"
       "52;c;eA==\xc2\x9c",
       "?52;c;eA==?"},
      {"A\xc2\x80"
       "B\xc2\x9f",
       "A?B?"},
      {"JOS\xc3\xa9 \xc2\xa0\xc2\xbf", "JOS\xc3\xa9 \xc2\xa0\xc2\xbf"},
      {"M\x9b"
       "LLER \x81",
       "M\x9b"
       "LLER \x81"},
      {"END\xc2", "END\xc2"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    replaceControlCharacters(text);
    EXPECT_EQ(c.shown, text) << c.text;
  }
}

}  // namespace
