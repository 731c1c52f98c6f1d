#include "io/clock_text.h"

#include <cstdio>

std::string dateText(const LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", time.month % 100, time.day % 100,
                time.year % 10000);
  return text;
}

std::string timeText(const LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour % 100, time.minute % 100,
                time.second % 100);
  return text;
}
