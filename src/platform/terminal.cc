#include "platform/terminal.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "io/output_device.h"
#include "platform/retry_interrupted.h"

namespace {

// Every signal whose default action ends the process (with or without a
// core): any of them may come while the program waits for the operator.
// SIGKILL cannot be held back; the stop signals do not end the process.
// The real-time signals are added to these in endingSignals().
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,  SIGIO,
// The ones only some systems have.
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

sigset_t endingSignals() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signal : kEndingSignals) sigaddset(&ending, signal);
  // The real-time signals, which end the process by default too.
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) sigaddset(&ending, signal);
  return ending;
}

// How often a wait looks for held-back signals.
constexpr int kPollMilliseconds = 100;

int setAttributes(int fd, const termios& settings) {
  return retryInterrupted([&] { return ::tcsetattr(fd, TCSANOW, &settings); });
}

// Holds the ending signals back for as long as it lives; the ones the
// program's caller already held back are left to it.
class HeldSignals {
 public:
  HeldSignals() : ending_(endingSignals()) { ::pthread_sigmask(SIG_BLOCK, &ending_, &previous_); }
  ~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

  // Whether one of the signals held back here has arrived.
  bool arrived() const {
    sigset_t pending;
    if (::sigpending(&pending) != 0) return false;
    for (int signal = 1; signal < NSIG; ++signal) {
      if (sigismember(&ending_, signal) == 1 && sigismember(&pending, signal) == 1 &&
          sigismember(&previous_, signal) != 1) {
        return true;
      }
    }
    return false;
  }
  // Lets the held signals through: their default action ends the process
  // here. Held back again after one that is ignored or handled.
  void deliver() {
    sigset_t held;
    ::pthread_sigmask(SIG_SETMASK, &previous_, &held);
    ::pthread_sigmask(SIG_SETMASK, &held, nullptr);
  }

 private:
  sigset_t ending_;
  sigset_t previous_;
};

}  // namespace

// Raw mode for the length of one read. The ending signals are held back
// before the terminal goes raw and let through only after it is back, so
// that no signal can end the process while the terminal is raw.
class Terminal::RawMode {
 public:
  explicit RawMode(Terminal& terminal) : terminal_(terminal) { terminal_.enterRaw(); }
  ~RawMode() { terminal_.leaveRaw(); }
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

  // When an ending signal has arrived: the terminal back as it was, then
  // the signal let through (its default action ends the process here);
  // raw again when it was ignored.
  void deliverArrivedSignal() {
    if (!held_.arrived()) return;
    terminal_.leaveRaw();
    held_.deliver();
    terminal_.enterRaw();
  }

 private:
  HeldSignals held_;  // constructed first, destroyed last
  Terminal& terminal_;
};

Terminal::~Terminal() { leaveRaw(); }

void Terminal::enterRaw() {
  if (raw_) return;
  // Taken afresh each time: the operator may have changed the settings
  // while the program was suspended.
  if (::tcgetattr(inFd_, &saved_) != 0) return;
  termios raw = saved_;
  // No line editing, echo or signal keys: Ctrl-C arrives as a byte. Output
  // processing stays on, so "\n" still returns the cursor to column 1.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (setAttributes(inFd_, raw) == 0) raw_ = true;
}

void Terminal::leaveRaw() {
  if (!raw_) return;
  setAttributes(inFd_, saved_);
  raw_ = false;
}

bool Terminal::readMore(RawMode& raw) {
  for (;;) {
    raw.deliverArrivedSignal();
    pollfd ready{inFd_, POLLIN, 0};
    int polled = ::poll(&ready, 1, kPollMilliseconds);
    if (polled == 0 || (polled < 0 && errno == EINTR)) continue;
    if (polled < 0) return false;
    char buffer[1024];
    ssize_t n = retryInterrupted([&] { return ::read(inFd_, buffer, sizeof buffer); });
    if (n > 0) {
      pending_.append(buffer, static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && errno == EAGAIN) continue;
    return false;  // 0 or EIO: the terminal hung up
  }
}

void Terminal::interrupt() {
  leaveRaw();
  ::signal(SIGINT, SIG_DFL);
  sigset_t interruptOnly;
  sigemptyset(&interruptOnly);
  sigaddset(&interruptOnly, SIGINT);
  ::pthread_sigmask(SIG_UNBLOCK, &interruptOnly, nullptr);
  ::raise(SIGINT);
  ::_exit(128 + SIGINT);  // not reached
}

void Terminal::ringBell() {
  // Straight to the terminal: the bell takes no column.
  retryInterrupted([&] { return ::write(outFd_, "\a", 1); });
}

std::optional<std::string> Terminal::readLine(OutputDevice& echo) {
  RawMode raw(*this);
  editor_.startLine();
  for (;;) {
    if (pending_.empty() && !readMore(raw)) return std::nullopt;
    std::size_t used = 0;
    LineEditor::Step step = LineEditor::Step::kEditing;
    while (used < pending_.size() && step != LineEditor::Step::kEnter) {
      step = editor_.take(pending_[used++], echo);
      if (step == LineEditor::Step::kInterrupt) {
        echo.flush();
        interrupt();
      }
      if (step == LineEditor::Step::kRefused) {
        echo.flush();
        ringBell();
      }
    }
    pending_.erase(0, used);
    echo.flush();
    if (step == LineEditor::Step::kEnter) return editor_.line();
  }
}

bool Terminal::readKey() {
  RawMode raw(*this);
  ::tcflush(inFd_, TCIFLUSH);
  pending_.clear();
  if (!readMore(raw)) return false;
  // One key press: a key that sends a sequence (an arrow) is taken whole.
  bool interrupted = pending_[0] == 0x03;
  pending_.clear();
  if (interrupted) interrupt();
  return true;
}
