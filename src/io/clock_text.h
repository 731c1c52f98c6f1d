// The date and time texts of the menu and the printed titles.
#ifndef CALLAWAY_IO_CLOCK_TEXT_H_
#define CALLAWAY_IO_CLOCK_TEXT_H_

#include <string>

#include "io/devices.h"

// mm-dd-yyyy, 10 characters.
std::string dateText(const LocalTime& time);
// hh:mm:ss, 8 characters, hours 00 to 23.
std::string timeText(const LocalTime& time);

#endif  // CALLAWAY_IO_CLOCK_TEXT_H_
