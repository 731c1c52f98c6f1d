// The editing of one typed line on a terminal, byte by byte, apart from the
// terminal itself: printable characters are inserted, Backspace deletes,
// Enter ends the line. The echo goes through the screen's column count.
#ifndef CALLAWAY_IO_LINE_EDITOR_H_
#define CALLAWAY_IO_LINE_EDITOR_H_

#include <cstddef>
#include <string>

#include "io/output_device.h"
#include "io/typed_text.h"

class LineEditor {
 public:
  static constexpr std::size_t kMaxLine = kMaxTypedLine;

  // What a typed byte asks of the terminal.
  enum class Step {
    kEditing,    // taken (inserted, deleted or ignored); the line goes on
    kRefused,    // a character beyond the 255th: ring the bell
    kEnter,      // the line is complete: line() holds it
    kInterrupt,  // Ctrl-C
  };

  // Starts a new, empty line.
  void startLine();
  // Takes one typed byte and echoes what it does through `echo`.
  // Characters (blank to "~", and every byte from 128 up) are inserted; a
  // lone Esc is ignored; Backspace (DEL or
  // Ctrl-H) deletes the last one, Ctrl-U all of them; CR or LF ends the line
  // (a LF right after the CR of the line before is passed over, for
  // terminals that send both); the escape sequences of cursor and function
  // keys and every other control character are ignored.
  Step take(char byte, OutputDevice& echo);
  const std::string& line() const { return line_; }

 private:
  enum class Escape { kNone, kStarted, kSequence };

  std::string line_;
  Escape escape_ = Escape::kNone;
  bool afterCarriageReturn_ = false;
};

#endif  // CALLAWAY_IO_LINE_EDITOR_H_
