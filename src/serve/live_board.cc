#include "serve/live_board.h"

#include <poll.h>

#include <cstdint>
#include <cstdio>
#include <new>
#include <utility>

#include "io/file_errors.h"
#include "platform/retry_interrupted.h"

std::string pagesVersion(const LivePages& pages) {
  // FNV-1a over both pages: the same bytes give the same version in every
  // run, so a page left open across a restart of the server does not fetch
  // itself again for nothing.
  std::uint64_t hash = 14695981039346656037ull;
  auto add = [&hash](const std::string& bytes) {
    for (unsigned char byte : bytes) {
      hash ^= byte;
      hash *= 1099511628211ull;
    }
    hash ^= 0xff;  // so that moving bytes from one page to the other counts
    hash *= 1099511628211ull;
  };
  add(pages.page);
  add(pages.tv);
  char text[17];
  std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

LiveBoard::LiveBoard(JournalFollower follower, PageMaker make, OtherChange otherChange)
    : follower_(std::move(follower)), make_(std::move(make)), otherChange_(std::move(otherChange)) {
  refresh();
}

void LiveBoard::refresh() {
  std::shared_ptr<LivePages> pages;
  try {
    std::optional<JournalReading> reading = follower_.look();
    // Asked at every look, so that a change is taken once.
    bool other = otherChange_ && otherChange_();
    if (!reading && !other) return;
    if (reading) last_ = std::move(*reading);
    pages = std::make_shared<LivePages>(make_(last_));
  } catch (const std::bad_alloc&) {
    // A tournament larger than the memory left: the board says so, and the
    // server goes on serving.
    last_ = JournalReading();
    last_.error = IoStatus::error(kOutOfMemory);
    pages = std::make_shared<LivePages>(make_(last_));
  }
  pages->version = pagesVersion(*pages);
  std::lock_guard<std::mutex> lock(mutex_);
  if (current_ == nullptr || current_->version != pages->version) current_ = std::move(pages);
}

void LiveBoard::follow(std::chrono::milliseconds interval, int stopFd) {
  for (;;) {
    pollfd stop{stopFd, POLLIN, 0};
    int ready =
        retryInterrupted([&] { return ::poll(&stop, 1, static_cast<int>(interval.count())); });
    if (ready > 0) return;
    refresh();
  }
}

std::shared_ptr<const LivePages> LiveBoard::current() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return current_;
}
