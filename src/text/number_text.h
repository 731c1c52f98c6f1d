// The text form of a number, as it appears on the screen, on paper and in
// files: a sign position, at most seven significant digits, no zero before
// the point, and scientific notation beyond the fixed range.
#ifndef CALLAWAY_TEXT_NUMBER_TEXT_H_
#define CALLAWAY_TEXT_NUMBER_TEXT_H_

#include <cstddef>
#include <string>

// Returns "-" or " " followed by the digits of `value` rounded to seven
// significant digits (an eighth digit of 5 or more rounds the seventh up,
// taken from the exact value of the float). 0 gives " 0", 0.5 gives " .5",
// 1E7 gives " 1E+07". Infinities and NaN, which typed input cannot produce,
// give " INF" / "-INF" / " NAN" rather than garbage.
std::string numberText(float value);
// Appends numberText(value) to `text`: the same characters, without a
// string of their own.
void appendNumberText(std::string& text, float value);
// Room for the most bytes numberText gives: the longest texts, such as
// "-3.402823E+38", are 13.
inline constexpr std::size_t kNumberTextRoom = 16;
// Writes numberText(value) at `out`, which has room for kNumberTextRoom
// bytes, and returns where it ends: for texts composed through a pointer.
char* writeNumberText(char* out, float value);

#endif  // CALLAWAY_TEXT_NUMBER_TEXT_H_
