#include "input/line_splitter.h"

#include <algorithm>

#include "text/text_columns.h"
#include "text/typed_text.h"

void LineSplitter::append(std::string_view bytes) {
  // Written through a pointer into room made for all of them: the piped
  // keyboard hands over 4 KB at a time.
  std::size_t held = buffer_.size();
  buffer_.resize(held + bytes.size());
  char* out = buffer_.data() + held;
  for (char c : bytes) {
    if (c == '\n') {
      *out++ = c;
      ++newlines_;
      lastLineKept_ = 0;
    } else if (isControlCharacter(c)) {
      // Dropped, as the line editor ignores them on a terminal: a Ctrl-Z
      // or a carriage return typed into a name would end a saved file or a
      // field of it early, a NUL would cut a file name. The carriage return
      // before a line end goes the same way.
    } else if (lastLineKept_ < kKeptOfLine) {
      *out++ = c;
      ++lastLineKept_;
    }
    // Anything further of an overlong line is dropped here, so that a line
    // that never ends cannot fill the memory.
  }
  buffer_.resize(static_cast<std::size_t>(out - buffer_.data()));
}

std::optional<std::string> LineSplitter::takeLine() {
  // A typed line is short: looked for byte by byte before memchr.
  std::size_t newline = pos_;
  std::size_t near = std::min(buffer_.size(), pos_ + 32);
  while (newline < near && buffer_[newline] != '\n') ++newline;
  if (newline == near) newline = buffer_.find('\n', newline);
  std::size_t end;
  if (newline != std::string::npos) {
    end = newline;
  } else if (ended_ && pos_ < buffer_.size()) {
    end = buffer_.size();
  } else {
    return std::nullopt;
  }
  std::string line = buffer_.substr(pos_, end - pos_);
  // The two-byte control characters of UTF-8 go as the others did in
  // append; taken from the whole line, as their bytes may arrive apart, and
  // from what is kept, as dropping one can bring the bytes around it
  // together into another.
  // Each of them begins with the byte C2: a line of ASCII alone (nearly
  // every line) has none to drop.
  if (asciiPrefix(line) != line.size()) {
    std::size_t kept = 0;
    for (char c : line) {
      line[kept++] = c;
      if (kept >= 2 && isUtf8ControlAt(std::string_view(line).substr(kept - 2, 2), 0)) kept -= 2;
    }
    line.resize(kept);
  }
  if (newline != std::string::npos) {
    pos_ = newline + 1;
    --newlines_;
  } else {
    pos_ = end;
    lastLineKept_ = 0;
  }
  if (line.size() > kMaxLine) line.resize(wholeCharactersWithin(line, kMaxLine));
  compact();
  return line;
}

std::optional<char> LineSplitter::takeByte() {
  if (pos_ >= buffer_.size()) return std::nullopt;
  char c = buffer_[pos_++];
  if (c == '\n') --newlines_;
  compact();
  return c;
}

void LineSplitter::compact() {
  // Keeps the buffer from growing with everything ever read.
  if (pos_ > 4096 && pos_ * 2 > buffer_.size()) {
    buffer_.erase(0, pos_);
    pos_ = 0;
  }
}
