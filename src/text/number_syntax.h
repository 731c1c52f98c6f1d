// The number grammar of typed answers and file fields: an optional sign,
// digits with an optional point, an optional exponent ("E" or "D", an
// optional sign, digits), with blanks anywhere in it ignored.
#ifndef CALLAWAY_TEXT_NUMBER_SYNTAX_H_
#define CALLAWAY_TEXT_NUMBER_SYNTAX_H_

#include <cstddef>
#include <string_view>

struct NumberScan {
  std::size_t length = 0;  // characters read, blanks included; 0: no number
  float value = 0;
  bool overflow = false;  // beyond single precision; value is then ±FLT_MAX
};

// Reads the longest beginning of `text` that is a number, after leading
// blanks. A text that does not begin with a number gives length 0, value 0.
NumberScan scanNumber(std::string_view text);

// The number `text` begins with, 0 when it begins with none: "12" gives 12,
// "7X" gives 7, "END" and "" give 0. A number beyond single precision gives
// the largest single-precision value with its sign.
float textToNumber(std::string_view text);

#endif  // CALLAWAY_TEXT_NUMBER_SYNTAX_H_
