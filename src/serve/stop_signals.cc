#include "serve/stop_signals.h"

#include <pthread.h>

#include <utility>

StopSignals::StopSignals() {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGINT);
  sigaddset(&signals_, SIGTERM);
  sigaddset(&signals_, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
}

StopSignals::~StopSignals() {
  finish();
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

void StopSignals::finish() {
  if (!waiter_.joinable()) return;
  ending_ = true;
  // A signal sent to the waiting thread alone ends its wait; after a signal
  // came the thread is past its wait, and this one stays pending, blocked.
  pthread_kill(waiter_.native_handle(), SIGTERM);
  waiter_.join();
}

void StopSignals::start(std::function<void()> onSignal) {
  waiter_ = std::thread([this, onSignal = std::move(onSignal)] {
    int signal = 0;
    while (sigwait(&signals_, &signal) != 0) {
    }
    if (!ending_) onSignal();
  });
}
