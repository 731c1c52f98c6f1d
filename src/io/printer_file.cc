#include "io/printer_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "io/file_errors.h"

namespace {

IoStatus failure(int errorNumber) {
  return statusFromErrno(errorNumber, FileAction::kWrite, PrinterFile::kFileName);
}

}  // namespace

IoStatus PrinterFile::write(std::string_view bytes) {
  // Opened for each line: a line is on disk once write() returns, and a
  // PRINTER.TXT taken away between two printouts is simply made again.
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return failure(errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // A write that takes nothing without an error code is a full disk.
      int error = n < 0 ? errno : ENOSPC;
      ::close(fd);
      return failure(error);
    }
  }
  if (::close(fd) != 0 && errno != EINTR) return failure(errno);
  return IoStatus::ok();
}
