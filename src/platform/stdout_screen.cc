#include "platform/stdout_screen.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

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
  std::size_t done = 0;
  while (!gone_ && done < buffer_.size()) {
    ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor left non-blocking by someone else: wait until it drains.
      pollfd ready{fd_, POLLOUT, 0};
      ::poll(&ready, 1, 1000);
    } else {
      // EPIPE (SIGPIPE is ignored), EIO after a hangup, ...: nobody is
      // looking any more, and the program still has to reach its end.
      gone_ = true;
    }
  }
  buffer_.clear();
}
