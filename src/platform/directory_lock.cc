#include "platform/directory_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/retry_interrupted.h"

DirectoryLock::DirectoryLock(std::string directory)
    : path_(std::move(directory) + "/" + std::string(kLockName)) {
  // A program that ends removes the file while it holds the lock; one that
  // opened the file just before may then lock a file no longer under the
  // name, so the lock counts only when the name still leads to it.
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = retryInterrupted(
        [&] { return ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644); });
    if (fd < 0) return;
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &whole) != 0) {
      int error = errno;
      struct flock held {};
      held.l_type = F_WRLCK;
      held.l_whence = SEEK_SET;
      bool known = (error == EACCES || error == EAGAIN) && ::fcntl(fd, F_GETLK, &held) == 0;
      ::close(fd);
      if (!known) return;
      if (held.l_type == F_UNLCK) continue;  // let go in between
      holder_ = held.l_pid;
      return;
    }
    struct stat locked;
    struct stat named;
    if (::fstat(fd, &locked) == 0 && ::stat(path_.c_str(), &named) == 0 &&
        locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

DirectoryLock::~DirectoryLock() {
  if (fd_ < 0) return;
  ::unlink(path_.c_str());
  ::close(fd_);
}
