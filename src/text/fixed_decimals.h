// A number with a fixed count of decimals, the one rounding of the
// companion commands' short numbers (tie-break notes, hole averages).
#ifndef CALLAWAY_TEXT_FIXED_DECIMALS_H_
#define CALLAWAY_TEXT_FIXED_DECIMALS_H_

#include <string>

// `value` with exactly `decimals` decimals (0 to 6), rounded from its exact
// binary value (4.525, held as a little more, gives "4.53"; an exact half
// goes to even: 0.125 gives "0.12"), whatever the locale. A value that
// rounds to zero has no sign ("0.00").
std::string fixedDecimals(double value, int decimals);

#endif  // CALLAWAY_TEXT_FIXED_DECIMALS_H_
