/*
 * Writes a date from a fixed table of English month names, so the locale has no say.
 */
#include "export/long_date.h"

#include <array>
#include <string_view>

std::string longDate(const LocalTime& when) {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // Must precede the lookup: month 0 or 13 would index outside kMonths.
  if (when.month < 1 || when.month > 12) return "";
  std::string text = std::to_string(when.day);
  text += ' ';
  text += kMonths[when.month - 1];
  text += ' ';
  text += std::to_string(when.year);
  return text;
}
