// The short number form of the tie-break notes: two decimals at most,
// trailing zeros dropped ("33.5", "11.33", "14").
#ifndef CALLAWAY_RESULTS_NOTE_NUMBER_H_
#define CALLAWAY_RESULTS_NOTE_NUMBER_H_

#include <string>

// `value` rounded to two decimals (from its exact binary value), without
// trailing zeros or a trailing point, with "0" before the point of a value
// below 1 ("0.5", "-0.17"); a value that rounds to zero is "0". Infinities
// and NaN give "INF", "-INF" and "NAN".
std::string noteNumber(float value);

#endif  // CALLAWAY_RESULTS_NOTE_NUMBER_H_
