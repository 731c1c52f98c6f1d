// SIGINT, SIGTERM and SIGHUP taken by a thread of their own instead of
// ending the process, so that each one stops the server cleanly.
#ifndef CALLAWAY_SERVE_STOP_SIGNALS_H_
#define CALLAWAY_SERVE_STOP_SIGNALS_H_

#include <signal.h>

#include <atomic>
#include <functional>
#include <thread>

class StopSignals {
 public:
  // Blocks the three signals in the calling thread, and so in every thread
  // it starts afterwards. Make it before any other thread is started.
  StopSignals();
  // Ends the waiting thread if no signal came, and unblocks the signals.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Starts the thread that waits for one of the signals and then calls
  // `onSignal` (once).
  void start(std::function<void()> onSignal);

  // Ends the waiting thread (if no signal came, without calling
  // `onSignal`), after a call of `onSignal` under way has returned. Call it
  // before anything `onSignal` uses goes away; the destructor calls it too.
  void finish();

 private:
  sigset_t signals_;
  sigset_t previous_;
  std::atomic<bool> ending_{false};
  std::thread waiter_;
};

#endif  // CALLAWAY_SERVE_STOP_SIGNALS_H_
