#include "export/plain_decimal.h"

#include <charconv>
#include <cstdint>

std::string plainDecimal(float value) {
  if (value == 0) return "0";
  // The largest float in fixed notation has 39 digits before the point, the
  // smallest 45 zeros and 9 digits after it.
  char digits[64];
  // A whole number of a float's exact range, as nearly every score is: its
  // digits, which the shortest decimal of a whole float below 2^24 is.
  if (value > -16777216.0f && value < 16777216.0f) {
    auto whole = static_cast<std::int32_t>(value);
    if (static_cast<float>(whole) == value) {
      auto written = std::to_chars(digits, digits + sizeof digits, whole);
      return std::string(digits, written.ptr);
    }
  }
  auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  return std::string(digits, result.ptr);
}
