#include "input/line_editor.h"

#include "text/text_columns.h"
#include "text/typed_text.h"

namespace {

constexpr char kCtrlC = 0x03;
constexpr char kCtrlH = 0x08;
constexpr char kCtrlU = 0x15;
constexpr char kEsc = 0x1b;
constexpr char kDelete = 0x7f;

}  // namespace

void LineEditor::startLine() {
  line_.clear();
  partial_.clear();
  escape_ = Escape::kNone;
}

LineEditor::Step LineEditor::insert(std::string_view character, OutputDevice& echo) {
  // The limit is one of bytes, as the tournament file and every typed line
  // have always had it; the character is refused whole.
  if (line_.size() + character.size() > kMaxLine) return Step::kRefused;
  line_.append(character);
  // A stray byte can join the lone bytes before it into another character
  // (a letter cut short by another key, then its last byte): the screen
  // shows them apart, so the line would no longer read as shown. Refused.
  if (lastCharacterLength(line_) != character.size()) {
    line_.resize(line_.size() - character.size());
    return Step::kRefused;
  }
  echo.write(character);
  return Step::kEditing;
}

bool LineEditor::takePartial(OutputDevice& echo) {
  bool taken = true;
  for (std::size_t i = 0; i < partial_.size() && taken; ++i) {
    taken = insert(std::string_view(partial_).substr(i, 1), echo) == Step::kEditing;
  }
  partial_.clear();
  return taken;
}

void LineEditor::eraseLastCharacter(OutputDevice& echo) {
  if (line_.empty()) return;
  line_.resize(line_.size() - lastCharacterLength(line_));
  echo.eraseLastCharacter();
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

  // Texts are UTF-8: the bytes of a character are gathered and the
  // character is inserted whole. A byte that begins no valid character (an
  // 8-bit character typed on a terminal that is not UTF-8) is a character
  // of its own, as the columns count it, so any name the directory listing
  // shows can be typed.
  if (code >= 0x80) {
    partial_.push_back(byte);
    while (!partial_.empty()) {
      std::size_t length = characterLength(partial_);
      if (length == 1 && beginsCharacter(partial_)) return Step::kEditing;  // more to come
      // U+0080 to U+009F are control characters, ignored as the others are.
      Step step =
          isUtf8ControlAt(partial_, 0) ? Step::kEditing : insert(partial_.substr(0, length), echo);
      partial_.erase(0, length);
      if (step == Step::kRefused) {
        partial_.clear();
        return step;
      }
    }
    return Step::kEditing;
  }
  // Any other byte ends a character begun: its bytes count one each. The
  // byte is still taken when they do not fit, and the bell rung for them.
  bool refused = !takePartial(echo);
  Step step = takeAscii(byte, afterCarriageReturn, echo);
  return refused && step == Step::kEditing ? Step::kRefused : step;
}

LineEditor::Step LineEditor::takeAscii(char byte, bool afterCarriageReturn, OutputDevice& echo) {
  auto code = static_cast<unsigned char>(byte);
  if (code >= 0x20 && code <= 0x7e) return insert(std::string_view(&byte, 1), echo);
  switch (byte) {
    case '\r':
      afterCarriageReturn_ = true;
      return Step::kEnter;
    case '\n':
      if (afterCarriageReturn) return Step::kEditing;
      return Step::kEnter;
    case kDelete:
    case kCtrlH:
      eraseLastCharacter(echo);
      return Step::kEditing;
    case kCtrlU:
      while (!line_.empty()) eraseLastCharacter(echo);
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
