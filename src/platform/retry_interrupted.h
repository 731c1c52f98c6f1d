// System calls that a signal can interrupt before they do anything.
#ifndef CALLAWAY_PLATFORM_RETRY_INTERRUPTED_H_
#define CALLAWAY_PLATFORM_RETRY_INTERRUPTED_H_

#include <cerrno>

// Makes `call` (a system call returning -1 and errno on failure) again for
// as long as it fails with EINTR, and returns what it returned last: the
// one loop for every read, write, open, poll, wait and sync the program
// makes, so that a signal such as SIGWINCH or SIGCHLD never shows as an
// error.
template <typename Call>
auto retryInterrupted(Call call) {
  for (;;) {
    auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

#endif  // CALLAWAY_PLATFORM_RETRY_INTERRUPTED_H_
