#include "io/output_device.h"

#include <climits>

OutputDevice::OutputDevice(DeviceKind kind, ByteSink& sink, ScreenSink* screen)
    : kind_(kind), sink_(sink), screen_(screen) {}

int OutputDevice::columnsLeft() const {
  if (kind_ == DeviceKind::kFile) return INT_MAX;
  return kLineWidth - column_ + 1;
}

void OutputDevice::write(std::string_view text) {
  for (char c : text) {
    if (kind_ == DeviceKind::kScreen && column_ > kLineWidth) lineEnd();
    pending_.push_back(c);
    ++column_;
    // The printer ends its line at once after the 80th character, so a line
    // end that follows leaves an empty printed line.
    if (kind_ == DeviceKind::kPrinter && column_ > kLineWidth) lineEnd();
  }
}

void OutputDevice::endLine() { lineEnd(); }

void OutputDevice::lineEnd() {
  pending_ += kind_ == DeviceKind::kScreen ? "\n" : "\r\n";
  column_ = 1;
  // Each line is pushed to the sink as it ends; the screen sink and the file
  // buffer keep their own buffers, so that costs little. The printer is
  // flushed as well, so a printed line is on paper before the next begins.
  put(pending_);
  pending_.clear();
  if (kind_ == DeviceKind::kPrinter && error_.empty()) sink_.flush();
}

void OutputDevice::clearScreen() {
  put(pending_);
  pending_.clear();
  if (screen_ != nullptr) screen_->clear();
  column_ = 1;
}

void OutputDevice::eraseLastCharacter() {
  if (column_ <= 1) return;
  pending_ += "\b \b";
  --column_;
}

void OutputDevice::flush() {
  put(pending_);
  pending_.clear();
  sink_.flush();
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
