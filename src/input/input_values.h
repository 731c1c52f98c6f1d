// Reading a typed line into values: the prompt, one line from the keyboard,
// its texts and numbers separated by commas, and "Redo from start" until the
// line holds exactly what was asked for.
#ifndef CALLAWAY_INPUT_INPUT_VALUES_H_
#define CALLAWAY_INPUT_INPUT_VALUES_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/console.h"

enum class ValueType { kText, kNumber };

// One value of a typed line; `text` for a text, `number` for a number.
struct Value {
  std::string text;
  float number = 0;
};

struct ParsedLine {
  enum Outcome { kAccepted, kRejected, kOverflow };
  Outcome outcome = kRejected;
  std::vector<Value> values;  // one per type when accepted, else empty
};

// Splits a typed line into one value per type. A text is taken up to the
// next comma with its outer blanks removed, or between double quotes; a
// number ignores blanks and is 0 when empty. The line is rejected when it
// holds fewer or more values than asked for or a value is malformed, and
// reports kOverflow for a number beyond single precision.
ParsedLine parseTypedLine(std::string_view line, std::span<const ValueType> types);

// Shows the prompt (and "? " when `question`), reads lines until one parses
// and returns its values. A rejected line is followed by an empty line,
// "Overflow" when it was one, "Redo from start" and the prompt again.
// Throws ProgramEnd{0} at the end of keyboard input.
std::vector<Value> inputValues(Console console, std::string_view prompt, bool question,
                               std::span<const ValueType> types);

// inputValues for one text, or one number.
std::string inputText(Console console, std::string_view prompt, bool question = false);
float inputNumber(Console console, std::string_view prompt, bool question = false);

#endif  // CALLAWAY_INPUT_INPUT_VALUES_H_
