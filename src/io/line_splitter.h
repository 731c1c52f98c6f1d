// Keyboard input that is not a terminal: a stream of bytes taken one line
// at a time, as the pipe keyboard and the tests' keyboard both read it.
#ifndef CALLAWAY_IO_LINE_SPLITTER_H_
#define CALLAWAY_IO_LINE_SPLITTER_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class LineSplitter {
 public:
  static constexpr std::size_t kMaxLine = 255;

  // Adds bytes that arrived; `ended` once no more will come.
  void append(std::string_view bytes) { buffer_.append(bytes); }
  void markEnded() { ended_ = true; }
  bool ended() const { return ended_; }

  // The next whole line, without "\n" and a "\r" before it, cut to 255
  // characters; a last line without "\n" counts once input has ended.
  // Nothing when no whole line has arrived yet.
  std::optional<std::string> takeLine();
  // One byte of input, or nothing when none has arrived.
  std::optional<char> takeByte();
  // Whether a line or a byte can be taken at once.
  bool hasLine() const;
  bool hasByte() const { return pos_ < buffer_.size(); }

 private:
  void compact();
  std::string buffer_;
  std::size_t pos_ = 0;
  bool ended_ = false;
};

#endif  // CALLAWAY_IO_LINE_SPLITTER_H_
