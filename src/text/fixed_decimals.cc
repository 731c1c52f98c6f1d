#include "text/fixed_decimals.h"

#include <charconv>

std::string fixedDecimals(double value, int decimals) {
  char digits[400];  // the largest double has 309 digits before the point
  auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
  std::string text(digits, result.ptr);
  if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}
