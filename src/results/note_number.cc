/*
 * Rounds to a fixed two decimals first, then strips the text from its end.
 */
#include "results/note_number.h"

#include <cmath>

#include "text/fixed_decimals.h"

std::string noteNumber(float value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  std::string text = fixedDecimals(value, 2);
  while (text.back() == '0') text.pop_back();
  // The point has stopped the loop, so 10.00 ends as 10, not 1.
  if (text.back() == '.') text.pop_back();
  return text;
}
