// The editing of one typed line on a terminal, byte by byte, apart from the
// terminal itself: printable characters are inserted, Backspace deletes,
// Enter ends the line. Characters are UTF-8 and are inserted and deleted
// whole (text_columns.h). The echo goes through the screen's column count.
#ifndef CALLAWAY_INPUT_LINE_EDITOR_H_
#define CALLAWAY_INPUT_LINE_EDITOR_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "io/output_device.h"
#include "text/typed_text.h"

class LineEditor {
 public:
  static constexpr std::size_t kMaxLine = kMaxTypedLine;

  // What a typed byte asks of the terminal.
  enum class Step {
    kEditing,    // taken (inserted, deleted or ignored); the line goes on
    kRefused,    // a character that would take the line past 255 bytes: ring the bell
    kEnter,      // the line is complete: line() holds it
    kInterrupt,  // Ctrl-C
  };

  // Starts a new, empty line.
  void startLine();
  // Takes one typed byte and echoes what it does through `echo`.
  // Characters (blank to "~", and every byte from 128 up) are inserted: the
  // bytes of a UTF-8 character once it is whole, a byte that begins none as
  // a character of its own. A character that would take the line past 255
  // bytes is refused whole, and so is a stray byte that would join the
  // bytes before it into another character. A lone Esc is ignored; Backspace (DEL or Ctrl-H)
  // deletes the last character, Ctrl-U all of them; CR or LF ends the line
  // (a LF right after the CR of the line before is passed over, for
  // terminals that send both); the escape sequences of cursor and function
  // keys and every other control character (those of UTF-8, U+0080 to
  // U+009F, too) are ignored.
  Step take(char byte, OutputDevice& echo);
  const std::string& line() const { return line_; }

 private:
  enum class Escape { kNone, kStarted, kSequence };

  // Appends a whole character and echoes it, or refuses it.
  Step insert(std::string_view character, OutputDevice& echo);
  // Inserts the bytes of a character left unfinished, each as a character;
  // false when one was refused (the rest are dropped).
  bool takePartial(OutputDevice& echo);
  // A byte below 128 other than in an escape sequence.
  Step takeAscii(char byte, bool afterCarriageReturn, OutputDevice& echo);
  void eraseLastCharacter(OutputDevice& echo);

  std::string line_;
  std::string partial_;  // the first bytes of a character still arriving
  Escape escape_ = Escape::kNone;
  bool afterCarriageReturn_ = false;
};

#endif  // CALLAWAY_INPUT_LINE_EDITOR_H_
