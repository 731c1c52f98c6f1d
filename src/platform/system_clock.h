// The clock on the real machine: local time of the system clock.
#ifndef CALLAWAY_PLATFORM_SYSTEM_CLOCK_H_
#define CALLAWAY_PLATFORM_SYSTEM_CLOCK_H_

#include <chrono>

#include "io/devices.h"

// The local time of `moment`, rounded to the nearest whole second first, so
// that 59.6 seconds carry into the next minute (and hour, day, year).
LocalTime localTimeOf(std::chrono::system_clock::time_point moment);

class SystemClock : public Clock {
 public:
  LocalTime now() override { return localTimeOf(std::chrono::system_clock::now()); }
};

#endif  // CALLAWAY_PLATFORM_SYSTEM_CLOCK_H_
