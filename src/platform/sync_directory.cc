#include "platform/sync_directory.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/retry_interrupted.h"

void syncDirectory(const std::string& directory) {
  int fd = retryInterrupted(
      [&] { return ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) return;
  retryInterrupted([fd] { return ::fsync(fd); });
  ::close(fd);
}
