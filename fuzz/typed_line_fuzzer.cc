// Fuzz target: the keyboard line parser. The first byte chooses the values
// asked for (one to four, text or number); the rest is the typed line. The
// same bytes as piped input, split into lines, must give lines that could
// have been typed: at most 255 characters, no control character.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/input_values.h"
#include "input/line_splitter.h"
#include "text/number_syntax.h"
#include "text/typed_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<ValueType> types;
  int count = (data[0] & 3) + 1;
  for (int i = 0; i < count; ++i) {
    types.push_back((data[0] >> (2 + i)) & 1 ? ValueType::kNumber : ValueType::kText);
  }
  std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
  ParsedLine parsed = parseTypedLine(line, types);
  if (parsed.outcome == ParsedLine::kAccepted && parsed.values.size() != types.size()) {
    __builtin_trap();
  }
  if (parsed.outcome != ParsedLine::kAccepted && !parsed.values.empty()) __builtin_trap();
  textToNumber(line);

  LineSplitter input;
  input.append(line);
  input.markEnded();
  while (std::optional<std::string> typed = input.takeLine()) {
    if (typed->size() > kMaxTypedLine) __builtin_trap();
    for (std::size_t i = 0; i < typed->size(); ++i) {
      if (isControlCharacter((*typed)[i]) || isUtf8ControlAt(*typed, i)) __builtin_trap();
    }
  }
  return 0;
}
