#include "io/line_editor.h"

namespace {

constexpr char kCtrlC = 0x03;
constexpr char kCtrlH = 0x08;
constexpr char kCtrlU = 0x15;
constexpr char kEsc = 0x1b;
constexpr char kDelete = 0x7f;

}  // namespace

void LineEditor::startLine() {
  line_.clear();
  escape_ = Escape::kNone;
}

LineEditor::Step LineEditor::take(char byte, OutputDevice& echo) {
  bool afterCarriageReturn = afterCarriageReturn_;
  afterCarriageReturn_ = false;
  auto code = static_cast<unsigned char>(byte);

  // ESC [ or ESC O, parameters, then one final byte from "@" to "~": the
  // arrows, Home, Delete and function keys, none of which edit here. Any
  // other byte after ESC (the Esc key alone) is a key of its own.
  if (escape_ == Escape::kStarted) {
    if (byte == '[' || byte == 'O') {
      escape_ = Escape::kSequence;
      return Step::kEditing;
    }
    escape_ = Escape::kNone;
  }
  if (escape_ == Escape::kSequence) {
    if (code >= 0x40 && code <= 0x7e) escape_ = Escape::kNone;
    return Step::kEditing;
  }

  // Texts are 8-bit characters: everything but the control codes is typed
  // into the line, so a name the directory listing shows can be typed.
  if ((code >= 0x20 && code <= 0x7e) || code >= 0x80) {
    if (line_.size() >= kMaxLine) return Step::kRefused;
    line_.push_back(byte);
    echo.write(std::string_view(&byte, 1));
    return Step::kEditing;
  }
  switch (byte) {
    case '\r':
      afterCarriageReturn_ = true;
      return Step::kEnter;
    case '\n':
      if (afterCarriageReturn) return Step::kEditing;
      return Step::kEnter;
    case kDelete:
    case kCtrlH:
      if (!line_.empty()) {
        line_.pop_back();
        echo.eraseLastCharacter();
      }
      return Step::kEditing;
    case kCtrlU:
      while (!line_.empty()) {
        line_.pop_back();
        echo.eraseLastCharacter();
      }
      return Step::kEditing;
    case kEsc:
      escape_ = Escape::kStarted;
      return Step::kEditing;
    case kCtrlC:
      return Step::kInterrupt;
    default:
      return Step::kEditing;
  }
}
