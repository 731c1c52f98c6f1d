#include "serve/connection_threads.h"

#include <system_error>
#include <thread>
#include <utility>

ConnectionThreads::ConnectionThreads(std::size_t maxThreads, std::chrono::milliseconds idleLife)
    : maxThreads_(maxThreads), idleLife_(idleLife) {}

ConnectionThreads::~ConnectionThreads() { shutdown(); }

void ConnectionThreads::enqueue(std::function<void()> job) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!shutdown_) {
    // Each job waiting in the queue has an idle thread on its way to it.
    if (idle_ > jobs_.size()) {
      jobs_.push_back(std::move(job));
      jobReady_.notify_one();
      return;
    }
    if (threads_ < maxThreads_) {
      // Detached: shutdown waits for the count of threads instead, so that
      // a thread that ends on its own leaves nothing to join.
      try {
        std::thread([this] { work(); }).detach();
        jobs_.push_back(std::move(job));
        ++threads_;
        ++idle_;
        return;
      } catch (const std::system_error&) {
        // No thread to be had: the job is over the limit.
      }
    }
  }
  lock.unlock();
  job();
}

void ConnectionThreads::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (jobs_.empty()) {
      if (shutdown_) break;
      if (!jobReady_.wait_for(lock, idleLife_, [this] { return !jobs_.empty() || shutdown_; })) {
        break;
      }
      continue;
    }
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    --idle_;
    lock.unlock();
    job();
    job = nullptr;
    lock.lock();
    ++idle_;
  }
  --idle_;
  --threads_;
  threadEnded_.notify_all();
}

void ConnectionThreads::shutdown() {
  std::unique_lock<std::mutex> lock(mutex_);
  shutdown_ = true;
  jobReady_.notify_all();
  threadEnded_.wait(lock, [this] { return threads_ == 0; });
}

std::size_t ConnectionThreads::threads() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return threads_;
}
