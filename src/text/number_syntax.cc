#include "text/number_syntax.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "text/text_items.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Appends the digits of `text` from `pos` on, blanks between them passed
// over, to `clean`; counts them in `digits` and sets `end` just after the
// last. Returns the position of the first character after them.
std::size_t takeDigits(std::string_view text, std::size_t pos, std::string& clean, int& digits,
                       std::size_t& end) {
  for (; pos < text.size(); pos = skipBlanks(text, pos + 1)) {
    if (!isDigit(text[pos])) break;
    clean.push_back(text[pos]);
    ++digits;
    end = pos + 1;
  }
  return pos;
}

// When an exponent ("E" or "D", an optional sign, digits) starts at `pos`,
// appends it to `clean` as "e-12" and sets `end` just after it. An exponent
// without digits is not part of the number.
void takeExponent(std::string_view text, std::size_t pos, std::string& clean, std::size_t& end) {
  if (pos >= text.size()) return;
  char letter = text[pos];
  if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') return;
  std::string exponent = "e";
  std::size_t p = skipBlanks(text, pos + 1);
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
    if (text[p] == '-') exponent.push_back('-');
    p = skipBlanks(text, p + 1);
  }
  int digits = 0;
  std::size_t exponentEnd = 0;
  takeDigits(text, p, exponent, digits, exponentEnd);
  if (digits > 0) {
    clean += exponent;
    end = exponentEnd;
  }
}

// The single-precision value of `clean` (digits, point and exponent as
// from_chars reads them). Beyond single precision: FLT_MAX and `overflow`
// set; below it: 0.
float valueOf(const std::string& clean, bool& overflow) {
  float value = 0;
  auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars says the same for overflow and underflow; the magnitude
    // tells them apart. An underflow reads as 0.
    double magnitude = std::strtod(clean.c_str(), nullptr);
    if (std::fabs(magnitude) > 1.0) {
      overflow = true;
      value = FLT_MAX;
    } else {
      value = 0;
    }
  }
  return value;
}

}  // namespace

NumberScan scanNumber(std::string_view text) {
  NumberScan scan;
  const char* end = text.data() + text.size();
  const char* stop = scanShortDecimal(text.data(), end, scan.value);
  if (stop != nullptr && stop == end) {
    scan.length = text.size();
    return scan;
  }
  return scanNumberInFull(text);
}

NumberScan scanNumberInFull(std::string_view text) {
  NumberScan scan;
  std::string clean;  // the number without its blanks, for from_chars
  std::size_t pos = skipBlanks(text, 0);
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    pos = skipBlanks(text, pos + 1);
  }
  int digits = 0;
  std::size_t end = 0;  // end of the accepted number so far
  pos = takeDigits(text, pos, clean, digits, end);
  if (pos < text.size() && text[pos] == '.') {
    clean.push_back('.');
    if (digits > 0) end = pos + 1;
    pos = takeDigits(text, skipBlanks(text, pos + 1), clean, digits, end);
  }
  if (digits == 0) return NumberScan{};
  takeExponent(text, pos, clean, end);
  scan.length = end;
  float value = valueOf(clean, scan.overflow);
  scan.value = negative ? -value : value;
  return scan;
}

float textToNumber(std::string_view text) { return scanNumber(text).value; }
