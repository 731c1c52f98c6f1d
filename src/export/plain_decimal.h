// Numbers as a spreadsheet and a web page show them: plain decimals.
#ifndef CALLAWAY_EXPORT_PLAIN_DECIMAL_H_
#define CALLAWAY_EXPORT_PLAIN_DECIMAL_H_

#include <cstddef>
#include <string>

// The shortest decimal that reads back as `value`, without blanks, without
// an exponent and with a fraction only where the value has one: 72 gives
// "72", 0.5 gives "0.5", -3 gives "-3", 1E7 gives "10000000". Negative zero
// gives "0". A whole number beyond the float's seven digits is written as
// the float holds it (123456789 is held as 123456792). Infinities and NaN,
// which no typed or read number gives, come out as "inf", "-inf" and "nan".
std::string plainDecimal(float value);

// Appends plainDecimal(value) to `text`, without a string of its own.
void appendPlainDecimal(std::string& text, float value);

// The most characters plainDecimal gives for any float.
inline constexpr std::size_t kPlainDecimalMax = 64;

// Writes plainDecimal(value) at `out`, which has room for kPlainDecimalMax
// characters, and gives the end of what it wrote: for rows of numbers put
// together before they are appended.
char* writePlainDecimal(char* out, float value);

#endif  // CALLAWAY_EXPORT_PLAIN_DECIMAL_H_
