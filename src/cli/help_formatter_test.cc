/*
 * Runs wrapText over a table of texts and widths and compares each result exactly, blanks and line
 * breaks included.
 */
#include "cli/help_formatter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HelpFormatterTest, WrapTextBreaksAtBlanksWithinTheWidth) {
  struct Case {
    std::string text;
    int width;
    std::string expected;
  };
  // At width 9, "one two" fills 7 columns and " three" would make 13, so the line breaks; "three
  // four" is 10 and breaks again.
  const Case cases[] = {
      {"", 10, ""},
      {"short", 10, "short"},
      {"exactly ten", 11, "exactly ten"},
      {"exactly ten", 10, "exactly\nten"},
      {"one two three four", 9, "one two\nthree\nfour"},
      {"a  doubled   blank ", 20, "a  doubled   blank"},
      {"one   two", 5, "one\ntwo"},
      {"  indented", 20, "  indented"},
      {"unbreakable-word-here x", 8, "unbreakable-word-here\nx"},
      {"kept\nbreak and more", 8, "kept\nbreak\nand more"},
      // Columns, not bytes: each of these letters takes two bytes.
      {"ÉÉÉÉ ÉÉÉÉ", 9, "ÉÉÉÉ ÉÉÉÉ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, wrapText(c.text, c.width)) << c.text << " in " << c.width;
  }
}

}  // namespace
