#include "platform/stdout_screen.h"

#include <unistd.h>

#include "platform/write_all.h"

namespace {

// Beyond this much the buffer is written out without waiting for a flush.
constexpr std::size_t kBufferLimit = 1 << 16;

}  // namespace

StdoutScreen::StdoutScreen(int fd) : fd_(fd), terminal_(::isatty(fd) == 1) {}

StdoutScreen::~StdoutScreen() { flush(); }

IoStatus StdoutScreen::write(std::string_view bytes) {
  if (gone_) return IoStatus::ok();
  buffer_.append(bytes);
  if (buffer_.size() >= kBufferLimit) flush();
  return IoStatus::ok();
}

void StdoutScreen::clear() {
  if (gone_) return;
  buffer_ += terminal_ ? "\x1b[H\x1b[2J" : "\f";
}

void StdoutScreen::flush() {
  // EPIPE (SIGPIPE is ignored), EIO after a hangup, ...: nobody is looking
  // any more, and the program still has to reach its end.
  if (!gone_ && writeAll(fd_, buffer_, WhenBusy::kWait) != 0) gone_ = true;
  buffer_.clear();
}
