#include "text/number_text.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

// Enough digits to write any float exactly (the longest exact expansion of
// a float has 112 significant digits), so the eighth digit is the true one
// and not the result of a rounding in to_chars.
constexpr int kExactDigits = 120;
// Digits asked for first: far fewer, and exact enough unless the digits
// after the eighth are all 9s or all 0s, where to_chars' own rounding may
// have carried into the eighth.
constexpr int kQuickDigits = 24;

// The significant digits of `magnitude` (from `precision` + 1 asked for)
// and the decimal exponent of the first one.
void digitsOf(double magnitude, int precision, std::string& digits, int& exponent) {
  char buffer[kExactDigits + 16];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                              std::chars_format::scientific, precision);
  std::string_view exact(buffer, result.ptr - buffer);
  // exact is "d.ddd...e±xx": the digits without the point, then the exponent.
  digits.clear();
  size_t e = exact.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (exact[i] != '.') digits.push_back(exact[i]);
  }
  exponent = 0;
  std::from_chars(exact.data() + e + 1 + (exact[e + 1] == '+'), exact.data() + exact.size(),
                  exponent);
}

// Whether the digits after the eighth leave the eighth in doubt.
bool eighthDigitInDoubt(const std::string& digits) {
  std::string_view rest = std::string_view(digits).substr(8);
  return rest.find_first_not_of('9') == std::string_view::npos ||
         rest.find_first_not_of('0') == std::string_view::npos;
}

// Rounds `digits` (with the decimal exponent of the first) to seven
// significant digits: the eighth decides, the rest do not count. Trailing
// zeros are dropped, down to one digit.
void roundToSevenDigits(std::string& digits, int& exponent) {
  bool roundUp = digits.size() > 7 && digits[7] >= '5';
  digits.resize(7);
  if (roundUp) {
    int i = 6;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Appends D x 10^e10, D the n digits, in fixed notation: "123", "1.5",
// ".05". Only for values that fit in seven places either side of the point.
void appendFixed(std::string& text, const std::string& digits, int e10) {
  int n = static_cast<int>(digits.size());
  if (e10 >= 0) {
    text += digits;
    text.append(e10, '0');
  } else if (e10 + n > 0) {
    text += digits.substr(0, e10 + n);
    text += '.';
    text += digits.substr(e10 + n);
  } else {
    text += '.';
    text.append(-(e10 + n), '0');
    text += digits;
  }
}

// Appends D x 10^e10 in scientific notation with a two-digit exponent at
// least: "1E+07", "1.5E-08".
void appendScientific(std::string& text, const std::string& digits, int e10) {
  int n = static_cast<int>(digits.size());
  text += digits[0];
  if (n > 1) {
    text += '.';
    text += digits.substr(1);
  }
  int shown = e10 + n - 1;
  text += shown < 0 ? "E-" : "E+";
  int absolute = shown < 0 ? -shown : shown;
  if (absolute < 10) text += '0';
  text += std::to_string(absolute);
}

// numberText of a value that is not a whole number below 10^7.
void appendOtherNumberText(std::string& text, float value) {
  if (std::isnan(value)) {
    text += " NAN";
    return;
  }
  text.push_back(std::signbit(value) && value != 0.0f ? '-' : ' ');
  if (std::isinf(value)) {
    text += "INF";
    return;
  }
  double magnitude = std::fabs(static_cast<double>(value));
  // Short exact decimals (72.5, .25), most of the rest: a float times a
  // power of ten up to 10^7 is exact in a double (24 bits times at most 17),
  // so a whole product below 10^7 is the float's complete expansion, of at
  // most seven digits, which needs no rounding. The first such power gives
  // the digits without trailing zeros.
  double scale = 10;
  for (int places = 1; places <= 7 && magnitude * scale < 1e7; ++places, scale *= 10) {
    double scaled = magnitude * scale;
    if (scaled != std::floor(scaled)) continue;
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long>(scaled));
    appendFixed(text, std::string(buffer, result.ptr), -places);
    return;
  }

  std::string digits;
  int exponent = 0;
  digitsOf(magnitude, kQuickDigits, digits, exponent);
  if (eighthDigitInDoubt(digits)) digitsOf(magnitude, kExactDigits, digits, exponent);

  roundToSevenDigits(digits, exponent);

  // The value is now D x 10^e10 with D of n digits.
  int n = static_cast<int>(digits.size());
  int e10 = exponent - (n - 1);
  if (e10 + n <= 7 && e10 >= -7) {
    appendFixed(text, digits, e10);
  } else {
    appendScientific(text, digits, e10);
  }
}

}  // namespace

std::string numberText(float value) {
  std::string text;
  appendNumberText(text, value);
  return text;
}

void appendNumberText(std::string& text, float value) {
  char buffer[kNumberTextRoom];
  text.append(buffer, writeNumberText(buffer, value));
}

char* writeNumberText(char* out, float value) {
  // Whole numbers of up to seven digits, most of what the program writes,
  // are their sign's place and their own digits. (Not NaN, not infinite;
  // -0 converts to 0, which shows no sign.)
  if (value > -1e7f && value < 1e7f) {
    int whole = static_cast<int>(value);
    if (static_cast<float>(whole) == value) {
      *out++ = whole < 0 ? '-' : ' ';
      return std::to_chars(out, out + kNumberTextRoom - 1, whole < 0 ? -whole : whole).ptr;
    }
  }
  std::string text;
  appendOtherNumberText(text, value);
  return std::copy(text.begin(), text.end(), out);
}
