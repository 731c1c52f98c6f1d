#include "text/format_field.h"

#include <cmath>
#include <cstdio>

#include "text/text_columns.h"

std::string formatField(std::string_view field, float value) {
  // std::round rounds halves away from zero; in double so that a float of
  // any size keeps all its digits.
  double rounded = std::round(static_cast<double>(value));
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", rounded);
  std::string text(digits);
  size_t width = field.size();
  if (text.size() > width) return "%" + text;
  return std::string(width - text.size(), ' ') + text;
}

std::string formatField(std::string_view field, std::string_view text) {
  // The width is in characters: a letter of several bytes is kept whole or
  // left out whole, and takes one position.
  int width = static_cast<int>(field.size());
  std::string result(text.substr(0, columnsPrefix(text, width)));
  result.append(static_cast<std::size_t>(width - textColumns(result)), ' ');
  return result;
}
