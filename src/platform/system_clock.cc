/*
 * Turns system clock moments and file times into local calendar time. Every path rounds to a whole
 * second first, and LocalTimeOnce keeps the result for the last second asked.
 */
#include "platform/system_clock.h"

namespace {

// round takes a tie to the even second: 1.5 s and 2.5 s both give 2.
std::time_t nearestSecond(std::chrono::system_clock::time_point moment) {
  return std::chrono::system_clock::to_time_t(std::chrono::round<std::chrono::seconds>(moment));
}

LocalTime localTimeOfSecond(std::time_t seconds) {
  std::tm parts{};
  if (::localtime_r(&seconds, &parts) == nullptr) return LocalTime{};
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 become 2026 and 12.
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                   parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace

LocalTime localTimeOf(std::chrono::system_clock::time_point moment) {
  return localTimeOfSecond(nearestSecond(moment));
}

LocalTime localTimeOf(const timespec& fileTime) {
  auto moment = std::chrono::system_clock::from_time_t(fileTime.tv_sec) +
                std::chrono::nanoseconds(fileTime.tv_nsec);
  return localTimeOf(std::chrono::time_point_cast<std::chrono::system_clock::duration>(moment));
}

LocalTime LocalTimeOnce::of(std::chrono::system_clock::time_point moment) {
  std::time_t second = nearestSecond(moment);
  // second_ starts at 0, itself a real time, so known_ has to tell an empty cache apart.
  if (!known_ || second != second_) {
    time_ = localTimeOfSecond(second);
    second_ = second;
    known_ = true;
  }
  return time_;
}
