#include "model/rounding.h"

#include <cmath>

// std::nearbyint rounds in the current rounding mode, which the program
// never changes from round-to-nearest-even.
float wholeNumber(float x) { return std::nearbyint(x); }

float intOf(float x) { return std::floor(x); }

float roundHalfUp(float x) { return std::floor(x + 0.5f); }
