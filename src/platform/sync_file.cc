#include "platform/sync_file.h"

#include <unistd.h>

#include <cerrno>

int syncFileData(int fd) {
  if (::fdatasync(fd) == 0) return 0;
  if (errno == EINVAL && ::fsync(fd) == 0) return 0;
  return errno;
}
