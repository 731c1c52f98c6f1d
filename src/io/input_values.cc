/*
 * Asks for one line on the console and turns it into typed values, asking again until the line
 * fits. inputValues holds the dialogue and parseTypedLine the syntax, which never touches the
 * console; inputText and inputNumber are its one-value forms. A line is taken whole or not at all:
 * one bad field discards the values before it.
 */
#include "io/input_values.h"

#include "io/number_syntax.h"
#include "io/program_end.h"

namespace {

std::size_t skipBlanks(std::string_view line, std::size_t pos) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  return pos;
}

std::string_view trimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void showPrompt(OutputDevice& screen, std::string_view prompt, bool question) {
  screen.write(prompt);
  if (question) screen.write("? ");
}

}  // namespace

// `pos` marks the start of a field, then the comma or line end behind it; it never passes
// line.size(), so substr cannot throw. An early return leaves parsed.values unfilled, and
// inputValues answers with "Redo from start".
ParsedLine parseTypedLine(std::string_view line, std::span<const ValueType> types) {
  ParsedLine parsed;
  std::vector<Value> values;
  std::size_t pos = 0;
  for (std::size_t i = 0; i < types.size(); ++i) {
    Value value;
    std::size_t comma = line.find(',', pos);
    if (types[i] == ValueType::kText) {
      std::size_t start = skipBlanks(line, pos);
      // Quotes let a text hold commas and outer blanks: "SMITH, J",7 closes at index 9, leaves
      // `pos` on the comma at 10, and the number starts at 11.
      if (start < line.size() && line[start] == '"') {
        std::size_t close = line.find('"', start + 1);
        if (close == std::string_view::npos) {
          // An unclosed quote runs to the end of the line.
          value.text = line.substr(start + 1);
          pos = line.size();
        } else {
          value.text = line.substr(start + 1, close - start - 1);
          pos = skipBlanks(line, close + 1);
          if (pos < line.size() && line[pos] != ',') return parsed;
        }
      } else {
        std::size_t end = comma == std::string_view::npos ? line.size() : comma;
        // skipBlanks stops at a comma, so `start` is at most `end`; a blank field gives an empty
        // text.
        value.text = trimTrailingBlanks(line.substr(start, end - start));
        pos = end;
      }
    } else {
      std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      std::string_view field = line.substr(pos, end - pos);
      NumberScan scan = scanNumber(field);
      // Checked before overflow, so a field with stray characters after its number is a plain
      // redo.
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
      // Asked for a number and a text, the line "5" is refused, but "5," goes on and gives an
      // empty text.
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
    // No line means that the input has ended, so the prompt is not repeated.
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
  // Index 0 exists because an accepted line has one value for each type.
  return std::move(inputValues(console, prompt, question, kTypes)[0].text);
}

float inputNumber(Console console, std::string_view prompt, bool question) {
  static constexpr ValueType kTypes[] = {ValueType::kNumber};
  return inputValues(console, prompt, question, kTypes)[0].number;
}
