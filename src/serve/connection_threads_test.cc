/*
 * Checks how jobs are shared out between the pool's threads and the caller, and how the threads
 * end. Two of the tests hold jobs at a gate, which keeps their threads busy while ids and counts
 * are compared. The gate has to open before shutdown, which waits for the held jobs and would
 * otherwise not return.
 */
#include "serve/connection_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace {

using std::chrono::seconds;

// A gate that blocked jobs wait at until it opens.
class Gate {
 public:
  void wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate lets a job that arrives after open() pass at once, although the notify has
    // gone by.
    opened_.wait(lock, [this] { return open_; });
  }
  void open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
};

TEST(ConnectionThreadsTest, BusyThreadsNeverHoldUpANewJob) {
  ConnectionThreads threads(1000);
  Gate gate;
  std::atomic<int> started{0};
  for (int i = 0; i < 500; ++i) {
    threads.enqueue([&] {
      ++started;
      gate.wait();
    });
  }
  // The next job gets a thread of its own while all 500 are still blocked.
  std::promise<std::thread::id> ran;
  threads.enqueue([&] { ran.set_value(std::this_thread::get_id()); });
  std::future<std::thread::id> done = ran.get_future();
  ASSERT_EQ(std::future_status::ready, done.wait_for(seconds(20)));
  EXPECT_NE(std::this_thread::get_id(), done.get());
  // The 500 held threads and the one that ran the last job, which stays idle for the default 30
  // seconds.
  EXPECT_EQ(501u, threads.threads());
  gate.open();
  threads.shutdown();
  EXPECT_EQ(500, started.load());
  EXPECT_EQ(0u, threads.threads());
}

TEST(ConnectionThreadsTest, AJobOverTheLimitRunsOnTheCallersThread) {
  ConnectionThreads threads(2);
  Gate gate;
  std::vector<std::thread::id> ran(3);
  std::promise<void> firstStarted;
  std::promise<void> secondStarted;
  threads.enqueue([&] {
    ran[0] = std::this_thread::get_id();
    firstStarted.set_value();
    gate.wait();
  });
  threads.enqueue([&] {
    ran[1] = std::this_thread::get_id();
    secondStarted.set_value();
    gate.wait();
  });
  firstStarted.get_future().wait();
  secondStarted.get_future().wait();
  // Runs inside enqueue, so ran[2] can be read straight afterwards.
  threads.enqueue([&] { ran[2] = std::this_thread::get_id(); });
  EXPECT_EQ(std::this_thread::get_id(), ran[2]);
  gate.open();
  threads.shutdown();
  EXPECT_NE(std::this_thread::get_id(), ran[0]);
  EXPECT_NE(std::this_thread::get_id(), ran[1]);
  // Both jobs were held at the same time, so this cannot be one id used twice.
  EXPECT_NE(ran[0], ran[1]);

  // After the shutdown every job runs on the caller's thread.
  std::thread::id late;
  threads.enqueue([&] { late = std::this_thread::get_id(); });
  EXPECT_EQ(std::this_thread::get_id(), late);
}

TEST(ConnectionThreadsTest, IdleThreadsEnd) {
  ConnectionThreads threads(10, std::chrono::milliseconds(50));
  for (int i = 0; i < 3; ++i) {
    std::promise<void> ran;
    threads.enqueue([&] { ran.set_value(); });
    ran.get_future().wait();
  }
  // Looks up to 400 times, 50 ms apart (20 seconds), without a shutdown, so that only the idle
  // life can bring the count down.
  for (int i = 0; i < 400 && threads.threads() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(0u, threads.threads());
}

}  // namespace
