// The keyboard when standard input is a terminal: a line editor in raw
// mode. The terminal is raw only while the program waits for a key, and
// its settings are put back after every read, when the object goes away,
// on Ctrl-C, and when any signal whose default action ends the process
// (SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGALRM, the real-time
// signals ...) arrives during a wait: they are held back while waiting,
// so that the settings can be put back before that action ends the
// process. Only SIGKILL, which nothing can hold back, leaves it raw.
#ifndef CALLAWAY_PLATFORM_TERMINAL_H_
#define CALLAWAY_PLATFORM_TERMINAL_H_

#include <termios.h>

#include <optional>
#include <string>

#include "input/line_editor.h"
#include "io/devices.h"

class Terminal : public Keyboard {
 public:
  // `inFd` is the terminal read from; the bell is written to `outFd`.
  explicit Terminal(int inFd = 0, int outFd = 1) : inFd_(inFd), outFd_(outFd) {}
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Edits one line (see LineEditor); the 256th character is refused with a
  // bell. Ctrl-C puts the terminal back and ends the process as SIGINT
  // does. Nothing at the end of input (the terminal hung up).
  std::optional<std::string> readLine(OutputDevice& echo) override;
  // Discards the keys typed before and waits for one key press; false at
  // the end of input.
  bool readKey() override;

 private:
  class RawMode;

  // Puts the terminal in raw mode, or back as it was.
  void enterRaw();
  void leaveRaw();
  // Waits for input and adds what arrived to pending_; false at the end of
  // input. Needs raw mode and the ending signals held back (`raw`).
  bool readMore(RawMode& raw);
  // Ends the process as Ctrl-C would have without raw mode.
  [[noreturn]] void interrupt();
  void ringBell();

  int inFd_;
  int outFd_;
  bool raw_ = false;
  termios saved_{};
  // Bytes read but not yet taken: keys typed ahead of the next line.
  std::string pending_;
  LineEditor editor_;
};

#endif  // CALLAWAY_PLATFORM_TERMINAL_H_
