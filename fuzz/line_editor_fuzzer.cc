// Fuzz target: the line editor on the screen device, its keys the fuzzer's
// bytes. Whatever is typed, the line stays within 255 bytes and a terminal
// fed the echo shows the prompt and the line, one column per character,
// broken at 80 columns, with the cursor right after them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/line_editor.h"
#include "io/output_device.h"
#include "testing/fake_devices.h"
#include "testing/screen_model.h"
#include "text/text_columns.h"

namespace {

constexpr std::string_view kPrompt = "ENTER THE PLAYER'S NAME:   ";

// Traps unless the terminal shows `text` from its first row on, and the
// cursor of both the terminal and the device stands after it.
void checkShown(const ScreenModel& terminal, const OutputDevice& screen, const std::string& text) {
  // A bell ends a character the terminal is still gathering (the bytes of
  // a letter cut short, echoed as characters of their own) without moving
  // the cursor.
  ScreenModel shown = terminal;
  shown.feed("\a");
  int columns = textColumns(text);
  int rows = columns / ScreenModel::kColumns + 1;
  std::size_t from = 0;
  for (int r = 0; r < rows || r < shown.rowCount(); ++r) {
    std::string expected;
    if (r < rows) {
      std::size_t length = columnsPrefix(std::string_view(text).substr(from), 80);
      expected = text.substr(from, length);
      from += length;
    }
    while (!expected.empty() && expected.back() == ' ') expected.pop_back();
    if (expected != shown.row(r)) __builtin_trap();
  }
  if (shown.nextRow() != columns / 80 || shown.nextColumn() != columns % 80 + 1) __builtin_trap();
  int column = screen.column() > 80 ? 1 : screen.column();
  if (column != columns % 80 + 1) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FakeScreen sink;
  OutputDevice screen(DeviceKind::kScreen, sink, &sink);
  ScreenModel terminal;
  LineEditor editor;
  screen.write(kPrompt);
  editor.startLine();
  // Checked once at the end: the inputs of every length that the fuzzer
  // tries check the states on the way.
  for (std::size_t i = 0; i < size; ++i) {
    LineEditor::Step step = editor.take(static_cast<char>(data[i]), screen);
    if (step == LineEditor::Step::kEnter || step == LineEditor::Step::kInterrupt) break;
    if (editor.line().size() > LineEditor::kMaxLine) __builtin_trap();
  }
  screen.flush();
  terminal.feed(sink.bytes());
  checkShown(terminal, screen, std::string(kPrompt) + editor.line());
  return 0;
}
