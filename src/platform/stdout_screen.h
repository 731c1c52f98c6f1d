// The screen on the real machine: standard output, buffered until the
// program flushes it (before every keyboard read and at the end).
#ifndef CALLAWAY_PLATFORM_STDOUT_SCREEN_H_
#define CALLAWAY_PLATFORM_STDOUT_SCREEN_H_

#include <string>
#include <string_view>

#include "io/devices.h"

class StdoutScreen : public ScreenSink {
 public:
  // `fd` is standard output unless a test gives another descriptor. A clear
  // is ESC [ H ESC [ 2 J when it is a terminal, a form feed otherwise.
  explicit StdoutScreen(int fd = 1);
  ~StdoutScreen() override;
  StdoutScreen(const StdoutScreen&) = delete;
  StdoutScreen& operator=(const StdoutScreen&) = delete;

  // Keeps the bytes until flush(). Never fails: when the output has gone
  // away (a closed pipe) the bytes are dropped and the program goes on.
  IoStatus write(std::string_view bytes) override;
  void flush() override;
  void clear() override;

 private:
  int fd_;
  bool terminal_;
  bool gone_ = false;
  std::string buffer_;
};

#endif  // CALLAWAY_PLATFORM_STDOUT_SCREEN_H_
