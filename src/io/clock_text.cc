#include "io/clock_text.h"

#include <charconv>
#include <cstdio>

namespace {

// `value` in at least `width` digits with leading zeros, as "%0*d" writes
// it. Composed by hand: every journal entry carries a date and a time.
void appendPadded(std::string& text, int value, int width) {
  if (value < 0) {
    char signed_[16];
    int n = std::snprintf(signed_, sizeof signed_, "%0*d", width, value);
    text.append(signed_, static_cast<std::size_t>(n));
    return;
  }
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  for (int n = static_cast<int>(end - digits); n < width; ++n) text.push_back('0');
  text.append(digits, end);
}

// a, b and c with `separator` between them, a and b in two digits, c in
// `lastWidth`.
std::string threeFields(int a, int b, int c, char separator, int lastWidth) {
  std::string text;
  appendPadded(text, a, 2);
  text.push_back(separator);
  appendPadded(text, b, 2);
  text.push_back(separator);
  appendPadded(text, c, lastWidth);
  return text;
}

}  // namespace

std::string dateText(const LocalTime& time) {
  return threeFields(time.month % 100, time.day % 100, time.year % 10000, '-', 4);
}

std::string timeText(const LocalTime& time) {
  return threeFields(time.hour % 100, time.minute % 100, time.second % 100, ':', 2);
}
