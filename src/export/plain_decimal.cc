#include "export/plain_decimal.h"

#include <charconv>
#include <cstdint>

char* writePlainDecimal(char* out, float value) {
  if (value == 0) {
    *out = '0';
    return out + 1;
  }
  // A whole number of a float's exact range, as nearly every score is: its
  // digits, which the shortest decimal of a whole float below 2^24 is.
  if (value > -16777216.0f && value < 16777216.0f) {
    auto whole = static_cast<std::int32_t>(value);
    if (static_cast<float>(whole) == value) {
      if (whole > 0 && whole < 10) {  // a hole's score
        *out = static_cast<char>('0' + whole);
        return out + 1;
      }
      return std::to_chars(out, out + kPlainDecimalMax, whole).ptr;
    }
  }
  // The largest float in fixed notation has 39 digits before the point, the
  // smallest 45 zeros and 9 digits after it: 57 characters with the sign.
  return std::to_chars(out, out + kPlainDecimalMax, value, std::chars_format::fixed).ptr;
}

void appendPlainDecimal(std::string& text, float value) {
  char digits[kPlainDecimalMax];
  text.append(digits, writePlainDecimal(digits, value));
}

std::string plainDecimal(float value) {
  std::string text;
  appendPlainDecimal(text, value);
  return text;
}
