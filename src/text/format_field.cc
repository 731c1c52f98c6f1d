#include "text/format_field.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "text/text_columns.h"

std::string formatField(std::string_view field, float value) {
  std::string result;
  appendFormatField(result, field, value);
  return result;
}

void appendFormatField(std::string& out, std::string_view field, float value) {
  // std::round rounds halves away from zero; in double so that a float of
  // any size keeps all its digits.
  double rounded = std::round(static_cast<double>(value));
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  char digits[64];
  std::string_view text;
  if (std::fabs(rounded) < 1e15) {
    // A whole number that an integer holds: its digits are those "%.0f"
    // gives, without the cost of the format (a listing takes several per
    // player).
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(rounded));
    text = std::string_view(digits, static_cast<std::size_t>(end - digits));
  } else {
    int length = std::snprintf(digits, sizeof digits, "%.0f", rounded);
    text = std::string_view(digits, static_cast<std::size_t>(length));
  }
  size_t width = field.size();
  // Too wide: "%" and the digits, unpadded.
  out.append(text.size() > width ? 1 : width - text.size(), text.size() > width ? '%' : ' ');
  out.append(text);
}

std::string formatField(std::string_view field, std::string_view text) {
  std::string result;
  appendFormatField(result, field, text);
  return result;
}

void appendFormatField(std::string& out, std::string_view field, std::string_view text) {
  // The width is in characters: a letter of several bytes is kept whole or
  // left out whole, and takes one position.
  int width = static_cast<int>(field.size());
  std::string_view kept = text.substr(0, columnsPrefix(text, width));
  out.append(kept);
  out.append(static_cast<std::size_t>(width - textColumns(kept)), ' ');
}
