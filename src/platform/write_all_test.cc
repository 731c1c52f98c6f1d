#include "platform/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

namespace {

// Everything that is left to read on `fd`, until its writer closes.
std::string readAll(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  return bytes;
}

TEST(WriteAllTest, WritesEverythingOrReturnsTheErrorNumber) {
  ::signal(SIGPIPE, SIG_IGN);
  int ends[2];
  ASSERT_EQ(0, ::pipe(ends));
  // More than a pipe holds, so the writes are short and the reader drains.
  const std::string bytes(1 << 20, 'x');
  std::string read;
  std::thread reader([&] { read = readAll(ends[0]); });
  EXPECT_EQ(0, writeAll(ends[1], bytes));
  ::close(ends[1]);
  reader.join();
  EXPECT_EQ(bytes, read);

  ASSERT_EQ(0, ::pipe(ends));
  ::close(ends[0]);
  EXPECT_EQ(EPIPE, writeAll(ends[1], "lost"));
  ::close(ends[1]);
}

TEST(WriteAllTest, ABusyDescriptorFailsOrIsWaitedFor) {
  int ends[2];
  ASSERT_EQ(0, ::pipe(ends));
  ASSERT_EQ(0, ::fcntl(ends[1], F_SETFL, O_NONBLOCK));
  // Nobody reads yet: the pipe fills and the write gives up.
  EXPECT_EQ(EAGAIN, writeAll(ends[1], std::string(1 << 20, 'y'), WhenBusy::kFail));
  // With a reader draining it, the waiting write gets all of its bytes out.
  const std::string bytes(1 << 20, 'z');
  std::string read;
  std::thread reader([&] { read = readAll(ends[0]); });
  EXPECT_EQ(0, writeAll(ends[1], bytes, WhenBusy::kWait));
  ::close(ends[1]);
  reader.join();
  ::close(ends[0]);
  ASSERT_GE(read.size(), bytes.size());
  EXPECT_EQ(read.size() - bytes.size(), read.find('z'));
  EXPECT_EQ(bytes, read.substr(read.size() - bytes.size()));
}

}  // namespace
