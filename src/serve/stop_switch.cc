/*
 * A pipe serves as a switch: pulling it writes a byte that is never read back, so the read end
 * stays readable for every poll from then on.
 */
#include "serve/stop_switch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "platform/retry_interrupted.h"

StopSwitch::StopSwitch() {
  int fds[2];
  // Non-blocking, so that pull() cannot hang on a full pipe.
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
    readFd_ = fds[0];
    writeFd_ = fds[1];
  }
}

StopSwitch::~StopSwitch() {
  if (readFd_ >= 0) ::close(readFd_);
  if (writeFd_ >= 0) ::close(writeFd_);
}

void StopSwitch::pull() {
  if (writeFd_ < 0) return;
  char byte = 1;
  // A full pipe is already readable: a failed write changes nothing.
  retryInterrupted([&] { return ::write(writeFd_, &byte, 1); });
}

bool StopSwitch::pulled() const {
  if (readFd_ < 0) return false;
  pollfd wait{readFd_, POLLIN, 0};
  return retryInterrupted([&] { return ::poll(&wait, 1, 0); }) > 0;
}
