#include "platform/write_all.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

// The pieces arrive whole and in order, however the writes split them: a
// pipe that is not blocking, drained as it is written, takes a part of a
// writev and then nothing for a while; more pieces than one writev takes.
TEST(WriteAllTest, PiecesArriveInOrderThroughShortAndBusyWrites) {
  // Bytes that differ along a piece, so that a part sent twice shows.
  auto pattern = [](std::size_t size, int seed) {
    std::string bytes(size, ' ');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('!' + (i + seed) % 90);
    return bytes;
  };
  std::vector<std::string> many;
  for (int i = 0; i < 3000; ++i) many.push_back(pattern(i % 700, i));
  struct Case {
    const char* what;
    std::vector<std::string> pieces;
  } cases[] = {
      {"none", {}},
      {"empty pieces only", {"", ""}},
      {"one", {"a"}},
      {"empty ones between", {"ab", "", "", "c", ""}},
      {"one larger than the pipe", {"x", pattern(1 << 20, 0), "z"}},
      {"more than one writev takes", many},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> views(c.pieces.begin(), c.pieces.end());
    std::string expected;
    for (const std::string& piece : c.pieces) expected += piece;
    int ends[2];
    ASSERT_EQ(0, ::pipe(ends));
    ASSERT_EQ(0, ::fcntl(ends[1], F_SETFL, O_NONBLOCK));
    std::string read;
    std::thread reader([&] { read = readAll(ends[0]); });
    EXPECT_EQ(0, writeAllPieces(ends[1], views, WhenBusy::kWait)) << c.what;
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    EXPECT_TRUE(expected == read) << c.what << ": " << read.size() << " bytes of "
                                  << expected.size();
  }
}

TEST(WriteAllTest, PiecesThatCannotBeWrittenGiveTheErrorNumber) {
  ::signal(SIGPIPE, SIG_IGN);
  int ends[2];
  ASSERT_EQ(0, ::pipe(ends));
  ::close(ends[0]);
  std::string_view pieces[] = {"lost", "too"};
  EXPECT_EQ(EPIPE, writeAllPieces(ends[1], pieces));
  ::close(ends[1]);
  // Not waited for, a full pipe is an error as it is for one buffer.
  ASSERT_EQ(0, ::pipe(ends));
  ASSERT_EQ(0, ::fcntl(ends[1], F_SETFL, O_NONBLOCK));
  const std::string big(1 << 20, 'q');
  std::string_view full[] = {big};
  EXPECT_EQ(EAGAIN, writeAllPieces(ends[1], full, WhenBusy::kFail));
  ::close(ends[0]);
  ::close(ends[1]);
}

}  // namespace
