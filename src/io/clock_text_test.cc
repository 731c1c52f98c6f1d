#include "io/clock_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ClockTextTest, DateAndTime) {
  struct Case {
    LocalTime time;
    std::string date;
    std::string clock;
  } cases[] = {
      {{2026, 3, 7, 9, 5, 4}, "03-07-2026", "09:05:04"},
      {{1999, 12, 31, 23, 59, 59}, "12-31-1999", "23:59:59"},
      {{2000, 1, 1, 0, 0, 0}, "01-01-2000", "00:00:00"},
      // Beyond their fields' widths only the last digits are shown; a
      // negative value keeps its sign.
      {{12026, 112, 131, 123, 160, 199}, "12-31-2026", "23:60:99"},
      {{987, 1, 2, 3, 4, 5}, "01-02-0987", "03:04:05"},
      {{-5, -3, 7, -1, 0, -12}, "-3-07--005", "-1:00:-12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date, dateText(c.time)) << c.date;
    EXPECT_EQ(c.clock, timeText(c.time)) << c.clock;
  }
}

}  // namespace
