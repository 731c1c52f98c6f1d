// The number grammar of typed answers and file fields: an optional sign,
// digits with an optional point, an optional exponent ("E" or "D", an
// optional sign, digits), with blanks anywhere in it ignored.
#ifndef CALLAWAY_TEXT_NUMBER_SYNTAX_H_
#define CALLAWAY_TEXT_NUMBER_SYNTAX_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

struct NumberScan {
  std::size_t length = 0;  // characters read, blanks included; 0: no number
  float value = 0;
  bool overflow = false;  // beyond single precision; value is then ±FLT_MAX
};

// Reads the longest beginning of `text` that is a number, after leading
// blanks. A text that does not begin with a number gives length 0, value 0.
// Takes the shortcut scanShortDecimal where it applies, scanNumberInFull
// everywhere else.
NumberScan scanNumber(std::string_view text);

// scanNumber by the whole grammar, without the shortcut: what the shortcut
// is checked against.
NumberScan scanNumberInFull(std::string_view text);

// The number `text` begins with, 0 when it begins with none: "12" gives 12,
// "7X" gives 7, "END" and "" give 0. A number beyond single precision gives
// the largest single-precision value with its sign.
float textToNumber(std::string_view text);

// How many of the eight characters in `eight` (the first in its lowest
// byte) are digits before the first that is not one: 0 to 8. Each byte that
// is no digit gets its top bit set, from itself (0x80 and above), from
// adding 0x46 (above '9') or from subtracting 0x30 (below '0'); the carries
// and borrows between bytes come only from bytes that are no digit, so the
// first of those is always found.
inline int leadingDigitsOf(std::uint64_t eight) {
  constexpr std::uint64_t kTops = 0x8080808080808080;
  std::uint64_t notDigits =
      (eight | (eight + 0x4646464646464646) | (eight - 0x3030303030303030)) & kTops;
  return notDigits == 0 ? 8 : std::countr_zero(notDigits) / 8;
}

// The whole number of the first `digits` characters of `eight` (1 to 7, all
// digits; the first in the lowest byte). The digits are moved to the top
// bytes, zeros before them, and joined in pairs, fours and eights by three
// multiplications.
inline std::uint64_t wholeNumberOf(std::uint64_t eight, int digits) {
  std::uint64_t values = (eight - 0x3030303030303030) << (8 * (8 - digits));
  values = values * 10 + (values >> 8);
  return (((values & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
          (((values >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
         32;
}

// The shortcut of the grammar for nearly every field of a file: a short
// decimal, at most seven digits with a point or without one, perhaps a
// minus first, and nothing else (72, -3, 12.5, .25). Reads from `p` the
// minus, digits and one point up to the first other character (or `end`),
// and returns where it stopped, with `value` the float nearest to what it
// read, the value scanNumberInFull gives for it; nullptr (and `value` left
// as it was) when what it read is no short decimal (no digit, an eighth
// digit). The caller decides whether the character it stopped at may end
// the number: a text that has more (a second point, an exponent, a blank,
// a letter) is for scanNumberInFull.
//
// The digits N and 10^k are exact in a double and their quotient is rounded
// once; the float nearest to the quotient is the float nearest to N / 10^k:
// unless it is one, such a decimal is at least 10^-k half-spacings of the
// floats away from any point halfway between two of them, and the quotient
// is off by less than 2^-28 of one (10^7 < 2^28). Whole numbers below 10^7
// are exact floats and need no quotient.
inline const char* scanShortDecimal(const char* p, const char* end, float& value) {
  static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
  bool negative = p < end && *p == '-';
  if (negative) ++p;
  if constexpr (std::endian::native == std::endian::little) {
    // A whole number, nearly every field, from eight characters at once:
    // no branch that depends on how many digits it has.
    if (end - p >= 8) {
      std::uint64_t eight;
      std::memcpy(&eight, p, 8);
      int digits = leadingDigitsOf(eight);
      if (digits == 8) return nullptr;
      if (digits > 0 && p[digits] != '.') {
        auto magnitude = static_cast<float>(wholeNumberOf(eight, digits));
        value = negative ? -magnitude : magnitude;
        return p + digits;
      }
    }
  }
  long digits = 0;
  int count = 0;
  int places = -1;  // digits after the point; -1 while no point was met
  for (; p < end; ++p) {
    char c = *p;
    if (c >= '0' && c <= '9') {
      if (++count > 7) return nullptr;
      digits = digits * 10 + (c - '0');
      if (places >= 0) ++places;
    } else if (c == '.' && places < 0) {
      places = 0;
    } else {
      break;
    }
  }
  if (count == 0) return nullptr;
  float magnitude = places <= 0 ? static_cast<float>(digits)
                                : static_cast<float>(static_cast<double>(digits) / kPowers[places]);
  value = negative ? -magnitude : magnitude;
  return p;
}

#endif  // CALLAWAY_TEXT_NUMBER_SYNTAX_H_
