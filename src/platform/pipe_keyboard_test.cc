#include "platform/pipe_keyboard.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <thread>

#include "io/output_device.h"
#include "testing/fake_devices.h"

namespace {

// The keyboard on the read end of a pipe, with what it echoed.
class PipeKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(0, ::pipe(fds_)); }
  void TearDown() override {
    ::close(fds_[0]);
    if (fds_[1] >= 0) ::close(fds_[1]);
  }
  void send(std::string_view bytes) {
    ASSERT_EQ(static_cast<ssize_t>(bytes.size()), ::write(fds_[1], bytes.data(), bytes.size()));
  }
  void endInput() {
    ::close(fds_[1]);
    fds_[1] = -1;
  }

  int fds_[2] = {-1, -1};
  FakeScreen sink_;
  OutputDevice screen_{DeviceKind::kScreen, sink_, &sink_};
};

TEST_F(PipeKeyboardTest, LinesAreCutDroppedOfCarriageReturnAndEchoed) {
  PipeKeyboard keyboard(fds_[0]);
  std::string longLine(300, 'L');
  send("10\r\n\n" + longLine + "\n" + "a\rb\r\r\n" + "LAST");
  endInput();
  struct Case {
    std::optional<std::string> line;
  } cases[] = {
      {"10"}, {""}, {std::string(255, 'L')}, {"ab"}, {"LAST"}, {std::nullopt}, {std::nullopt},
  };
  std::string echoed;
  for (const Case& c : cases) {
    EXPECT_EQ(c.line, keyboard.readLine(screen_));
    if (c.line) echoed += *c.line;
  }
  screen_.flush();
  // The echo is the line itself; the caller writes the line end, and the
  // screen breaks the 255 characters at its 80 columns.
  std::string expected;
  int column = 1;
  for (char c : echoed) {
    if (column > 80) {
      expected += '\n';
      column = 1;
    }
    expected += c;
    ++column;
  }
  EXPECT_EQ(expected, sink_.bytes());
}

TEST_F(PipeKeyboardTest, AKeyIsOneByteAndLinesWaitForTheirNewline) {
  PipeKeyboard keyboard(fds_[0]);
  // A line that arrives in pieces is read whole.
  std::thread writer([this] {
    send("12");
    ::usleep(20000);
    send("3\nxy");
    ::usleep(20000);
    endInput();
  });
  EXPECT_EQ(std::optional<std::string>("123"), keyboard.readLine(screen_));
  EXPECT_TRUE(keyboard.readKey());
  EXPECT_EQ(std::optional<std::string>("y"), keyboard.readLine(screen_));
  EXPECT_FALSE(keyboard.readKey());
  EXPECT_EQ(std::nullopt, keyboard.readLine(screen_));
  writer.join();
}

TEST_F(PipeKeyboardTest, ANonBlockingInputWaitsForWhatComesLater) {
  // Started with an input left non-blocking, the keyboard must not take
  // "nothing yet" for the end of the input.
  ASSERT_EQ(0, ::fcntl(fds_[0], F_SETFL, ::fcntl(fds_[0], F_GETFL) | O_NONBLOCK));
  PipeKeyboard keyboard(fds_[0]);
  std::thread writer([this] {
    ::usleep(50000);
    send("1\n");
    endInput();
  });
  EXPECT_EQ(std::optional<std::string>("1"), keyboard.readLine(screen_));
  EXPECT_EQ(std::nullopt, keyboard.readLine(screen_));
  writer.join();
}

// What the prompt's flush asks: a line is waiting only while a whole line
// read earlier is still in hand; a line still being typed is not one.
TEST_F(PipeKeyboardTest, ALineIsWaitingOnlyWhileAWholeLineReadEarlierIsLeft) {
  PipeKeyboard keyboard(fds_[0]);
  send("1\n2\n3");
  EXPECT_FALSE(keyboard.lineWaiting());  // nothing read yet
  EXPECT_EQ("1", keyboard.readLine(screen_));
  EXPECT_TRUE(keyboard.lineWaiting());
  EXPECT_EQ("2", keyboard.readLine(screen_));
  EXPECT_FALSE(keyboard.lineWaiting());
  endInput();
  EXPECT_EQ("3", keyboard.readLine(screen_));
  EXPECT_FALSE(keyboard.lineWaiting());
}

}  // namespace
