// The clock on the real machine: local time of the system clock.
#ifndef CALLAWAY_PLATFORM_SYSTEM_CLOCK_H_
#define CALLAWAY_PLATFORM_SYSTEM_CLOCK_H_

#include <time.h>

#include <chrono>
#include <ctime>

#include "io/devices.h"

// The local time of `moment`, rounded to the nearest whole second first, so
// that 59.6 seconds carry into the next minute (and hour, day, year).
LocalTime localTimeOf(std::chrono::system_clock::time_point moment);
// The same for a file's time as stat gives it (st_mtim).
LocalTime localTimeOf(const timespec& fileTime);

// localTimeOf, converting each whole second once: the local time of a
// second does not change while the program runs, and a day asks for the
// time at every journal entry.
class LocalTimeOnce {
 public:
  LocalTime of(std::chrono::system_clock::time_point moment);

 private:
  bool known_ = false;
  std::time_t second_ = 0;
  LocalTime time_;
};

class SystemClock : public Clock {
 public:
  LocalTime now() override { return times_.of(std::chrono::system_clock::now()); }

 private:
  LocalTimeOnce times_;
};

#endif  // CALLAWAY_PLATFORM_SYSTEM_CLOCK_H_
