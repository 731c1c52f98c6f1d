// The clock on the real machine: local time of the system clock.
#ifndef CALLAWAY_PLATFORM_SYSTEM_CLOCK_H_
#define CALLAWAY_PLATFORM_SYSTEM_CLOCK_H_

#include <time.h>

#include <chrono>

#include "io/devices.h"

// The local time of `moment`, rounded to the nearest whole second first, so
// that 59.6 seconds carry into the next minute (and hour, day, year).
LocalTime localTimeOf(std::chrono::system_clock::time_point moment);
// The same for a file's time as stat gives it (st_mtim).
LocalTime localTimeOf(const timespec& fileTime);

class SystemClock : public Clock {
 public:
  LocalTime now() override { return localTimeOf(std::chrono::system_clock::now()); }
};

#endif  // CALLAWAY_PLATFORM_SYSTEM_CLOCK_H_
