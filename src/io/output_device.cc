#include "io/output_device.h"

#include <algorithm>
#include <string>

#include "text/text_columns.h"

OutputDevice::OutputDevice(DeviceKind kind, ByteSink& sink, ScreenSink* screen)
    : kind_(kind), sink_(sink), screen_(screen) {}

void OutputDevice::writeInPieces(std::string_view text) {
  if (kind_ == DeviceKind::kFile) {
    // A file's lines are never broken: the text goes to the sink whole,
    // which the saves of a large tournament need to be quick.
    put(text);
    column_ += textColumns(text);
    return;
  }
  while (!text.empty()) {
    if (kind_ == DeviceKind::kScreen && column_ > kLineWidth) {
      lineEnd();
      ++brokenLines_;
    }
    // As many characters as the line has room for, in one piece. Columns
    // are characters (text_columns.h), so a break never falls inside a
    // letter of several bytes.
    int room = columnsLeft();
    // ASCII first, a column a byte, as nearly all output is; then
    // character by character.
    std::size_t plain = std::min(text.size(), static_cast<std::size_t>(std::max(room, 0)));
    std::size_t bytes = asciiPrefix(text.substr(0, plain));
    int columns = static_cast<int>(bytes);
    while (bytes < text.size() && columns < room) {
      bytes += characterLength(text.substr(bytes));
      ++columns;
    }
    addToLine(text.substr(0, bytes), columns);
    text.remove_prefix(bytes);
  }
}

void OutputDevice::breakPrinterLine() {
  pending_ += "\r\n";
  column_ = 1;
}

void OutputDevice::endLine() {
  lineEnd();
  brokenLines_ = 0;
}

void OutputDevice::writeLine(std::string_view text) {
  if (kind_ == DeviceKind::kFile) {
    put(text);
  } else {
    write(text);
  }
  endLine();
}

void OutputDevice::lineEnd() {
  pending_ += kind_ == DeviceKind::kScreen ? "\n" : "\r\n";
  column_ = 1;
  // Each line is pushed to the sink as it ends; the screen sink and the file
  // buffer keep their own buffers, so that costs little. The printer is
  // flushed as well, so a printed line (with the breaks at 80 columns inside
  // it) is on paper before the next begins.
  put(pending_);
  pending_.clear();
  if (kind_ == DeviceKind::kPrinter && error_.empty()) sink_.flush();
}

void OutputDevice::clearScreen() {
  put(pending_);
  pending_.clear();
  if (screen_ != nullptr) screen_->clear();
  column_ = 1;
  brokenLines_ = 0;
}

void OutputDevice::eraseLastCharacter() {
  if (kind_ != DeviceKind::kScreen) return;
  if (column_ > kLineWidth) {
    // After the 80th character the terminal's cursor waits on that column
    // for the break, and a backspace from there would land on the 79th: go
    // to column 1, forward to the last column and clear it.
    pending_ += "\r\x1b[" + std::to_string(kLineWidth - 1) + "C\x1b[K";
    column_ = kLineWidth;
  } else if (column_ > 1) {
    pending_ += "\b \b";
    --column_;
  } else if (brokenLines_ > 0) {
    // Back over the break: up one line, to its last column, and clear it.
    pending_ += "\x1b[A\x1b[" + std::to_string(kLineWidth - 1) + "C\x1b[K";
    column_ = kLineWidth;
    --brokenLines_;
  }
}

void OutputDevice::flush() {
  put(pending_);
  pending_.clear();
  sink_.flush();
}

void OutputDevice::endJob() {
  put(pending_);
  pending_.clear();
  IoStatus ended = sink_.endJob();
  if (error_.empty() && !ended.isOk()) error_ = ended.text();
}

IoStatus OutputDevice::takeError() {
  IoStatus status = error_.empty() ? IoStatus::ok() : IoStatus::error(error_);
  error_.clear();
  return status;
}

void OutputDevice::put(std::string_view bytes) {
  if (bytes.empty() || !error_.empty()) return;
  IoStatus status = sink_.write(bytes);
  if (!status.isOk()) error_ = status.text();
}
