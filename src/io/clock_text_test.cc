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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.date, dateText(c.time)) << c.date;
    EXPECT_EQ(c.clock, timeText(c.time)) << c.clock;
  }
}

}  // namespace
