// A date written out in words, as a notice to be posted gives it.
#ifndef CALLAWAY_EXPORT_LONG_DATE_H_
#define CALLAWAY_EXPORT_LONG_DATE_H_

#include <string>

#include "io/devices.h"

// The day, the English name of the month and the year of `when`: "24
// December 2026", "1 March 2027" (no zero before a one-digit day). A month
// outside 1 to 12 gives an empty text.
std::string longDate(const LocalTime& when);

#endif  // CALLAWAY_EXPORT_LONG_DATE_H_
