/*
 * Runs both scanners over tables of texts and start positions, comparing where each scan ends and,
 * for items, the characters cut out.
 */
#include "text/text_items.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextItemsTest, SkipBlanksStopsAtTheFirstOtherCharacter) {
  // A tab is not a blank, so " \t" stops at 1; starting "A" at 5 gives its size, 1.
  struct Case {
    std::string text;
    std::size_t from;
    std::size_t expected;
  } cases[] = {
      {"  A", 0, 2}, {"A  ", 1, 3}, {"", 0, 0}, {"AB", 1, 1}, {"A", 5, 1}, {" \t", 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, skipBlanks(c.text, c.from)) << '"' << c.text << "\" " << c.from;
  }
}

TEST(TextItemsTest, ATextItemIsQuotedOrRunsToAStopWithoutTrailingBlanks) {
  struct Case {
    std::string text;
    std::size_t from;
    std::string item;
    std::size_t end;
  } cases[] = {
      {"SMITH,1", 0, "SMITH", 5},
      {"  JO  SMITH  ,1", 0, "JO  SMITH", 13},
      {"\" SMITH, J \" ,1", 0, " SMITH, J ", 12},
      {"\"UNCLOSED, STILL", 0, "UNCLOSED, STILL", 16},
      {"A,B", 2, "B", 3},
      {",", 0, "", 0},
      {"", 0, "", 0},
      {"   ", 0, "", 3},
      {"NAME\r\nNEXT", 0, "NAME", 4},
      {"\"\"", 0, "", 2},
  };
  for (const Case& c : cases) {
    TextItem item = scanTextItem(c.text, c.from, ",\r\n");
    EXPECT_EQ(c.item, item.text) << c.text;
    // The end passes over trailing blanks that the item drops: "  JO  SMITH  ,1" ends at 13, the
    // comma.
    EXPECT_EQ(c.end, item.end) << c.text;
  }
}

}  // namespace
