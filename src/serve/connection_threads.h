// The threads that serve the connections: one for each open connection, up
// to a limit, so that connections left idle never hold up a request on a
// connection of its own (the library's fixed pool would queue it behind
// them).
#ifndef CALLAWAY_SERVE_CONNECTION_THREADS_H_
#define CALLAWAY_SERVE_CONNECTION_THREADS_H_

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

class ConnectionThreads : public httplib::TaskQueue {
 public:
  // At most `maxThreads` threads run at once; a thread left without work for
  // `idleLife` ends.
  explicit ConnectionThreads(std::size_t maxThreads,
                             std::chrono::milliseconds idleLife = std::chrono::seconds(30));
  ~ConnectionThreads() override;

  // Hands `job` to an idle thread, or to a new one. When `maxThreads` are
  // all busy it runs `job` at once on the caller's thread instead, which is
  // how the server knows a connection is over the limit.
  void enqueue(std::function<void()> job) override;

  // Waits until every job handed out has ended and every thread is gone.
  // Jobs enqueued afterwards run on the caller's thread.
  void shutdown() override;

  // Threads running now (busy or idle), for the tests.
  std::size_t threads() const;

 private:
  void work();

  const std::size_t maxThreads_;
  const std::chrono::milliseconds idleLife_;
  mutable std::mutex mutex_;
  std::condition_variable jobReady_;
  std::condition_variable threadEnded_;
  std::deque<std::function<void()>> jobs_;
  std::size_t threads_ = 0;
  std::size_t idle_ = 0;
  bool shutdown_ = false;
};

#endif  // CALLAWAY_SERVE_CONNECTION_THREADS_H_
