// Keyboard input that is not a terminal: a stream of bytes taken one line
// at a time, as the pipe keyboard and the tests' keyboard both read it.
#ifndef CALLAWAY_INPUT_LINE_SPLITTER_H_
#define CALLAWAY_INPUT_LINE_SPLITTER_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text/typed_text.h"

class LineSplitter {
 public:
  // A line's limit in bytes; it is cut there between whole UTF-8
  // characters (text_columns.h).
  static constexpr std::size_t kMaxLine = kMaxTypedLine;
  // Bytes kept of a line: the limit, and room for the rest of a character
  // that begins before the limit.
  static constexpr std::size_t kKeptOfLine = kMaxLine + 3;

  // Adds bytes that arrived. Control characters (bytes below 32 and 127,
  // "\r" included) other than "\n" are dropped; of a line, only the first
  // kKeptOfLine bytes are kept, however long it grows. (The control
  // characters of UTF-8, isUtf8ControlAt, are dropped by takeLine.)
  void append(std::string_view bytes);
  void markEnded() { ended_ = true; }
  bool ended() const { return ended_; }

  // The next whole line, without its "\n" and its control characters, cut
  // to at most 255 bytes of whole characters; a last line without "\n"
  // counts once input has ended. Nothing when no whole line has arrived
  // yet.
  std::optional<std::string> takeLine();
  // One byte of input (never a control character but "\n"), or nothing
  // when none has arrived.
  std::optional<char> takeByte();
  // Whether a line or a byte can be taken at once.
  bool hasLine() const { return newlines_ > 0 || (ended_ && pos_ < buffer_.size()); }
  bool hasByte() const { return pos_ < buffer_.size(); }
  // Bytes held that have not been taken yet.
  std::size_t buffered() const { return buffer_.size() - pos_; }

 private:
  void compact();
  std::string buffer_;
  std::size_t pos_ = 0;
  bool ended_ = false;
  std::size_t newlines_ = 0;      // "\n" bytes in the buffer from pos_ on
  std::size_t lastLineKept_ = 0;  // bytes kept of the line still arriving
};

#endif  // CALLAWAY_INPUT_LINE_SPLITTER_H_
