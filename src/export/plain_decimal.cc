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
