/*
 * Runs retryInterrupted over scripted outcomes in place of real system calls, checking the value
 * returned, the errno left behind and how often the call was made.
 */
#include "platform/retry_interrupted.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace {

// A call that fails as the system would, one outcome a time.
struct Outcome {
  int result;
  int error;
};

TEST(RetryInterruptedTest, CallsAgainOnlyWhileInterrupted) {
  struct Case {
    const char* what;
    std::vector<Outcome> outcomes;
    int result;
    int error;
    std::size_t calls;
  } cases[] = {
      {"done at once", {{5, 0}}, 5, 0, 1},
      {"interrupted twice, then done", {{-1, EINTR}, {-1, EINTR}, {3, 0}}, 3, 0, 3},
      {"interrupted, then a real error", {{-1, EINTR}, {-1, EIO}, {0, 0}}, -1, EIO, 2},
      {"a real error at once", {{-1, ENOSPC}, {0, 0}}, -1, ENOSPC, 1},
      {"nothing read is no error", {{0, EINTR}, {1, 0}}, 0, EINTR, 1},
  };
  for (const Case& c : cases) {
    std::size_t calls = 0;
    int result = retryInterrupted([&] {
      // at() throws when the script runs out, so a call too many cannot read past its end.
      const Outcome& outcome = c.outcomes.at(calls++);
      errno = outcome.error;
      return outcome.result;
    });
    EXPECT_EQ(c.result, result) << c.what;
    // errno counts only after -1: the last case returns 0 with EINTR set and must not be repeated.
    if (result == -1) {
      EXPECT_EQ(c.error, errno) << c.what;
    }
    EXPECT_EQ(c.calls, calls) << c.what;
  }
}

}  // namespace
