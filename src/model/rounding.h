// The three roundings of the program, in single precision.
#ifndef CALLAWAY_MODEL_ROUNDING_H_
#define CALLAWAY_MODEL_ROUNDING_H_

// The nearest whole number, a half going to the even neighbour (2.5 gives
// 2, 3.5 gives 4): how a number addresses a slot, a hole or a menu choice.
float wholeNumber(float x);

// INT(x): the largest whole number not above x (INT(-0.5) is -1).
float intOf(float x);

// INT(x + 0.5): a half rounded upwards.
float roundHalfUp(float x);

#endif  // CALLAWAY_MODEL_ROUNDING_H_
