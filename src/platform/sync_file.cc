/*
 * Tries fdatasync, then fsync only after EINVAL; the errno returned is the last call's.
 */
#include "platform/sync_file.h"

#include <unistd.h>

#include <cerrno>

#include "platform/retry_interrupted.h"

int syncFileData(int fd) {
  if (retryInterrupted([fd] { return ::fdatasync(fd); }) == 0) return 0;
  if (errno == EINVAL && retryInterrupted([fd] { return ::fsync(fd); }) == 0) return 0;
  return errno;
}
