#include "input/input_values.h"

#include "io/program_end.h"
#include "text/number_syntax.h"
#include "text/text_items.h"

namespace {

void showPrompt(OutputDevice& screen, std::string_view prompt, bool question) {
  screen.write(prompt);
  if (question) screen.write("? ");
}

}  // namespace

ParsedLine parseTypedLine(std::string_view line, std::span<const ValueType> types) {
  ParsedLine parsed;
  std::vector<Value> values;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < types.size(); ++i) {
    Value value;
    std::size_t comma = line.find(',', pos);
    if (types[i] == ValueType::kText) {
      TextItem item = scanTextItem(line, pos, ",");
      value.text = item.text;
      // After a closing quote only blanks may come before the comma.
      pos = skipBlanks(line, item.end);
      if (pos < line.size() && line[pos] != ',') return parsed;
    } else {
      std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      std::string_view field = line.substr(pos, end - pos);
      NumberScan scan = scanNumber(field);
      if (skipBlanks(field, scan.length) != field.size()) return parsed;
      if (scan.overflow) {
        parsed.outcome = ParsedLine::kOverflow;
        return parsed;
      }
      value.number = scan.value;
      pos = end;
    }
    values.push_back(std::move(value));
    bool last = i + 1 == types.size();
    if (last) {
      if (pos != line.size()) return parsed;  // a comma after the last value
    } else {
      if (pos >= line.size()) return parsed;  // fewer values than asked for
      ++pos;                                  // the comma
    }
  }
  parsed.outcome = ParsedLine::kAccepted;
  parsed.values = std::move(values);
  return parsed;
}

std::vector<Value> inputValues(Console console, std::string_view prompt, bool question,
                               std::span<const ValueType> types) {
  OutputDevice& screen = console.screen;
  showPrompt(screen, prompt, question);
  for (;;) {
    // Input sent ahead needs no flush for each line: the screen goes out
    // when the keyboard would wait, when its buffer fills and at the end.
    if (!console.keyboard.lineWaiting()) screen.flush();
    std::optional<std::string> line = console.keyboard.readLine(screen);
    if (!line) throw ProgramEnd{0};
    screen.endLine();
    ParsedLine parsed = parseTypedLine(*line, types);
    if (parsed.outcome == ParsedLine::kAccepted) return std::move(parsed.values);
    screen.endLine();
    if (parsed.outcome == ParsedLine::kOverflow) {
      screen.write("Overflow");
      screen.endLine();
    }
    screen.write("Redo from start");
    screen.endLine();
    showPrompt(screen, prompt, question);
  }
}

std::string inputText(Console console, std::string_view prompt, bool question) {
  static constexpr ValueType kTypes[] = {ValueType::kText};
  return std::move(inputValues(console, prompt, question, kTypes)[0].text);
}

float inputNumber(Console console, std::string_view prompt, bool question) {
  static constexpr ValueType kTypes[] = {ValueType::kNumber};
  return inputValues(console, prompt, question, kTypes)[0].number;
}
