#include "platform/system_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

LocalTime fromTm(std::time_t seconds) {
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

bool same(const LocalTime& a, const LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
         a.minute == b.minute && a.second == b.second;
}

TEST(SystemClockTest, RoundsToTheNearestSecondBeforeTakingTheLocalTime) {
  using std::chrono::milliseconds;
  // 2026-12-31 23:59:59 UTC: a carry from 59.6 seconds runs through the
  // minute, the hour, the day and the year (in UTC; in any zone at least
  // through the minute).
  const std::time_t lastSecond = 1798761599;
  auto start = std::chrono::system_clock::from_time_t(lastSecond);
  struct Case {
    int milliseconds;
    std::time_t expected;
  } cases[] = {{0, lastSecond},       {400, lastSecond},     {499, lastSecond},
               {501, lastSecond + 1}, {600, lastSecond + 1}, {-499, lastSecond},
               {-501, lastSecond - 1}};
  for (const Case& c : cases) {
    LocalTime time = localTimeOf(start + milliseconds(c.milliseconds));
    EXPECT_TRUE(same(fromTm(c.expected), time)) << c.milliseconds;
  }
  LocalTime carried = localTimeOf(start + milliseconds(600));
  EXPECT_EQ(0, carried.second);
}

// Moments within a second, across the rounding edge, a step back and far
// apart: each gives what converting it alone gives.
TEST(SystemClockTest, EachSecondConvertedOnceGivesTheSameLocalTime) {
  using std::chrono::milliseconds;
  const auto start = std::chrono::system_clock::from_time_t(1798761599);
  const int steps[] = {0, 100, 499, 501, 900, 1499, 1501, -2000, -2000, 86400000, 0, 3600000};
  LocalTimeOnce once;
  for (int step : steps) {
    auto moment = start + milliseconds(step);
    EXPECT_TRUE(same(localTimeOf(moment), once.of(moment))) << step;
  }
}

}  // namespace
