#include "program/journal_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Writes the digits of `n` (below 10^7), no zeros before the first.
char* writeDigits(char* out, std::uint32_t n) {
  if (n < 10) {
    *out = static_cast<char>('0' + n);
    return out + 1;
  }
  if (n < 100) {
    out[0] = static_cast<char>('0' + n / 10);
    out[1] = static_cast<char>('0' + n % 10);
    return out + 2;
  }
  return std::to_chars(out, out + 8, n).ptr;
}

}  // namespace

char* writeJournalNumberApart(char* out, float value) {
  float magnitude = std::fabs(value);
  // NaN fails the comparison and goes to to_chars with everything large.
  if (!(magnitude < 100000)) return std::to_chars(out, out + kJournalNumberRoom, value).ptr;
  if (std::signbit(value)) *out++ = '-';  // "-0" too, as to_chars writes it
  // Whole-number tests by conversion, exact in this range, not by floor(),
  // which is a call into the maths library on the baseline x86-64.
  auto whole = static_cast<std::uint32_t>(magnitude);
  if (static_cast<float>(whole) == magnitude) {
    // A whole number below 100000 is its digits: the scientific form of the
    // same digits ("1e+04") is never shorter, and fixed wins the tie.
    return writeDigits(out, whole);
  }
  // A short decimal (72.5, 0.25): a float times 10, 100 or 1000 is exact in
  // a double (24 bits times at most 10), so a whole product below 10^7 is
  // the float's complete expansion D, of at most seven significant digits.
  // Any other decimal of seven digits or fewer differs from it by at least
  // one unit of D's seventh digit, more than half the float's spacing there
  // (below 0.6 of that unit), so D is the shortest text that reads back.
  // Its fixed form ("72.5", "0.005") is never longer than its scientific
  // form ("7.25e+01", "5e-03"), and fixed wins the tie.
  double scaled = magnitude;
  std::uint32_t scale = 1;
  for (int places = 1; places <= 3; ++places) {
    scaled *= 10;
    scale *= 10;
    auto digits = static_cast<std::uint32_t>(scaled);  // scaled < 10^8
    if (static_cast<double>(digits) != scaled) continue;
    if (digits >= 10000000) break;
    out = writeDigits(out, digits / scale);
    *out++ = '.';
    std::uint32_t fraction = digits % scale;
    for (std::uint32_t unit = scale / 10; unit > 0; unit /= 10) {
      *out++ = static_cast<char>('0' + fraction / unit % 10);
    }
    return out;
  }
  // Everything else, with its sign written already.
  return std::to_chars(out, out + kJournalNumberRoom, magnitude).ptr;
}
