/*
 * Compares longDate with whole expected texts, including one-digit days and the months 0 and 13
 * just outside the valid range.
 */
#include "export/long_date.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LongDateTest, DayMonthInWordsAndYear) {
  struct Case {
    LocalTime when;
    std::string expected;
  };
  const Case cases[] = {
      {{2026, 12, 24, 23, 59, 59}, "24 December 2026"},
      {{2027, 1, 1, 0, 0, 0}, "1 January 2027"},
      {{2027, 3, 9, 12, 0, 0}, "9 March 2027"},
      {{2027, 0, 9, 12, 0, 0}, ""},
      {{2027, 13, 9, 12, 0, 0}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, longDate(c.when));
  }
}

}  // namespace
