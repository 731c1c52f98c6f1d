/*
 * Opens the directory itself, because fsync works on a descriptor, and syncs that.
 */
#include "platform/sync_directory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/retry_interrupted.h"

int syncDirectory(const std::string& directory) {
  int fd = retryInterrupted(
      [&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return 0;
  int error = 0;
  // errno is copied before close, which could change it.
  if (retryInterrupted([fd] { return ::fsync(fd); }) != 0 && errno != EINVAL) error = errno;
  ::close(fd);
  return error;
}
