#include "io/typed_text.h"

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

}  // namespace
