/*
 * Bytes before pos_ are already taken: takeLine() and takeByte() both move pos_ over the same
 * buffer, so lines and single bytes can be taken in any mix, and compact() then drops the used
 * front.
 */
#include "io/line_splitter.h"

bool LineSplitter::hasLine() const {
  if (buffer_.find('\n', pos_) != std::string::npos) return true;
  return ended_ && pos_ < buffer_.size();
}

std::optional<std::string> LineSplitter::takeLine() {
  std::size_t newline = buffer_.find('\n', pos_);
  std::size_t end;
  if (newline != std::string::npos) {
    end = newline;
  } else if (ended_ && pos_ < buffer_.size()) {
    end = buffer_.size();
  } else {
    return std::nullopt;
  }
  std::string line = buffer_.substr(pos_, end - pos_);
  pos_ = newline == std::string::npos ? end : newline + 1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // The position has already passed the whole line, so what is cut off here is lost, not given as
  // the next line.
  if (line.size() > kMaxLine) line.resize(kMaxLine);
  compact();
  return line;
}

std::optional<char> LineSplitter::takeByte() {
  if (pos_ >= buffer_.size()) return std::nullopt;
  char c = buffer_[pos_++];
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
