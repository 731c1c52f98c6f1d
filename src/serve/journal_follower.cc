#include "serve/journal_follower.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

namespace {

// The whole file at `path`, when it is a plain file that can be read.
std::optional<std::string> readWhole(const std::string& path) {
  // Not blocking: a FIFO put in the journal's place must not hang us.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof(buffer));
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return bytes;
}

}  // namespace

bool JournalFollower::Identity::operator==(const Identity& other) const {
  return exists == other.exists && device == other.device && inode == other.inode &&
         size == other.size && modified.tv_sec == other.modified.tv_sec &&
         modified.tv_nsec == other.modified.tv_nsec;
}

JournalFollower::JournalFollower(std::string path) : path_(std::move(path)) {}

JournalFollower::Identity JournalFollower::identify() const {
  Identity identity;
  struct stat status {};
  if (::stat(path_.c_str(), &status) == 0) {
    identity.exists = true;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modified = status.st_mtim;
  }
  return identity;
}

std::optional<JournalReading> JournalFollower::look() {
  // The identity before the bytes: a change while they are read shows at
  // the next look, which reads them again.
  Identity now = identify();
  if (looked_ && now == last_) return std::nullopt;
  looked_ = true;
  last_ = now;

  JournalReading reading;
  if (!now.exists) return reading;
  std::optional<std::string> bytes = readWhole(path_);
  if (!bytes) return reading;
  reading.found = replayJournal(*bytes, reading.recovery);
  std::tm local{};
  if (::localtime_r(&now.modified.tv_sec, &local) != nullptr) {
    reading.changed = LocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                local.tm_hour,        local.tm_min,     local.tm_sec};
  }
  return reading;
}
