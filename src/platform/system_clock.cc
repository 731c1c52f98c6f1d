#include "platform/system_clock.h"

#include <ctime>

LocalTime localTimeOf(std::chrono::system_clock::time_point moment) {
  std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::round<std::chrono::seconds>(moment));
  std::tm parts{};
  if (::localtime_r(&seconds, &parts) == nullptr) return LocalTime{};
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

LocalTime localTimeOf(const timespec& fileTime) {
  auto moment = std::chrono::system_clock::from_time_t(fileTime.tv_sec) +
                std::chrono::nanoseconds(fileTime.tv_nsec);
  return localTimeOf(std::chrono::time_point_cast<std::chrono::system_clock::duration>(moment));
}
