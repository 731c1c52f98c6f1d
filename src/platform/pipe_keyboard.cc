#include "platform/pipe_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "io/output_device.h"
#include "platform/retry_interrupted.h"

void PipeKeyboard::readMore() {
  char buffer[4096];
  for (;;) {
    ssize_t n = retryInterrupted([&] { return ::read(fd_, buffer, sizeof buffer); });
    if (n > 0) {
      input_.append(std::string_view(buffer, static_cast<std::size_t>(n)));
      return;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // An input left non-blocking by whoever started the program: nothing
      // has come yet, which is not its end. Wait until something does.
      pollfd ready{fd_, POLLIN, 0};
      retryInterrupted([&] { return ::poll(&ready, 1, -1); });
      continue;
    }
    // End of input, or an input that can no longer be read: either way no
    // more lines will come, and the program must not loop on it.
    input_.markEnded();
    return;
  }
}

std::optional<std::string> PipeKeyboard::readLine(OutputDevice& echo) {
  while (!input_.hasLine() && !input_.ended()) readMore();
  std::optional<std::string> line = input_.takeLine();
  if (line) echo.write(*line);
  return line;
}

bool PipeKeyboard::readKey() {
  while (!input_.hasByte() && !input_.ended()) readMore();
  return input_.takeByte().has_value();
}
