#include "export/plain_decimal.h"

#include <charconv>

std::string plainDecimal(float value) {
  if (value == 0) return "0";
  // The largest float in fixed notation has 39 digits before the point, the
  // smallest 45 zeros and 9 digits after it.
  char digits[64];
  auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  return std::string(digits, result.ptr);
}

std::string fixedDecimals(double value, int decimals) {
  char digits[400];  // the largest double has 309 digits before the point
  auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  std::string text(digits, result.ptr);
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}
