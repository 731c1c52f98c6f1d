#include "export/plain_decimal.h"

#include <charconv>
#include <cstdint>

void appendPlainDecimal(std::string& text, float value) {
  if (value == 0) {
    text += '0';
    return;
  }
  // The largest float in fixed notation has 39 digits before the point, the
  // smallest 45 zeros and 9 digits after it.
  char digits[64];
  // A whole number of a float's exact range, as nearly every score is: its
  // digits, which the shortest decimal of a whole float below 2^24 is.
  if (value > -16777216.0f && value < 16777216.0f) {
    auto whole = static_cast<std::int32_t>(value);
    if (static_cast<float>(whole) == value) {
      auto written = std::to_chars(digits, digits + sizeof digits, whole);
      text.append(digits, written.ptr);
      return;
    }
  }
  auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  text.append(digits, result.ptr);
}

std::string plainDecimal(float value) {
  std::string text;
  appendPlainDecimal(text, value);
  return text;
}
