#include "input/input_values.h"

#include "io/program_end.h"
#include "text/number_syntax.h"
#include "text/text_items.h"

namespace {

void showPrompt(OutputDevice& screen, std::string_view prompt, bool question) {
  if (!prompt.empty()) screen.write(prompt);
  if (question) screen.write("? ");
}

// Parses `line` into values[i] by types[i], which have the same size: the
// rule of parseTypedLine, writing into the caller's values so that a
// prompt for one value needs no vector.
ParsedLine::Outcome parseInto(std::string_view line, std::span<const ValueType> types,
                              std::span<Value> values) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < types.size(); ++i) {
    Value& value = values[i];
    std::size_t comma = line.find(',', pos);
    if (types[i] == ValueType::kText) {
      TextItem item = scanTextItem(line, pos, ",");
      value.text = item.text;
      // After a closing quote only blanks may come before the comma.
      pos = skipBlanks(line, item.end);
      if (pos < line.size() && line[pos] != ',') return ParsedLine::kRejected;
    } else {
      std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      std::string_view field = line.substr(pos, end - pos);
      NumberScan scan = scanNumber(field);
      if (skipBlanks(field, scan.length) != field.size()) return ParsedLine::kRejected;
      if (scan.overflow) return ParsedLine::kOverflow;
      value.number = scan.value;
      pos = end;
    }
    bool last = i + 1 == types.size();
    if (last) {
      if (pos != line.size()) return ParsedLine::kRejected;  // a comma after the last value
    } else {
      if (pos >= line.size()) return ParsedLine::kRejected;  // fewer values than asked for
      ++pos;                                                 // the comma
    }
  }
  return ParsedLine::kAccepted;
}

// The prompt, then lines until one parses into `values`.
void readInto(Console console, std::string_view prompt, bool question,
              std::span<const ValueType> types, std::span<Value> values) {
  OutputDevice& screen = console.screen;
  showPrompt(screen, prompt, question);
  for (;;) {
    // Input sent ahead needs no flush for each line: the screen goes out
    // when the keyboard would wait, when its buffer fills and at the end.
    if (!console.keyboard.lineWaiting()) screen.flush();
    std::optional<std::string> line = console.keyboard.readLine(screen);
    if (!line) throw ProgramEnd{0};
    screen.endLine();
    ParsedLine::Outcome outcome = parseInto(*line, types, values);
    if (outcome == ParsedLine::kAccepted) return;
    screen.endLine();
    if (outcome == ParsedLine::kOverflow) {
      screen.write("Overflow");
      screen.endLine();
    }
    screen.write("Redo from start");
    screen.endLine();
    showPrompt(screen, prompt, question);
  }
}

}  // namespace

ParsedLine parseTypedLine(std::string_view line, std::span<const ValueType> types) {
  ParsedLine parsed;
  std::vector<Value> values(types.size());
  parsed.outcome = parseInto(line, types, values);
  if (parsed.outcome == ParsedLine::kAccepted) parsed.values = std::move(values);
  return parsed;
}

std::vector<Value> inputValues(Console console, std::string_view prompt, bool question,
                               std::span<const ValueType> types) {
  std::vector<Value> values(types.size());
  readInto(console, prompt, question, types, values);
  return values;
}

std::string inputText(Console console, std::string_view prompt, bool question) {
  static constexpr ValueType kTypes[] = {ValueType::kText};
  Value value;
  readInto(console, prompt, question, kTypes, std::span<Value>(&value, 1));
  return std::move(value.text);
}

float inputNumber(Console console, std::string_view prompt, bool question) {
  static constexpr ValueType kTypes[] = {ValueType::kNumber};
  Value value;
  readInto(console, prompt, question, kTypes, std::span<Value>(&value, 1));
  return value.number;
}
