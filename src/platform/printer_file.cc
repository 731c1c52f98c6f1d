#include "platform/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_status.h"
#include "platform/write_all.h"

namespace {

IoStatus failure(int errorNumber) {
  return fileStatus(errorNumber, FileAction::kWrite, PrinterFile::kFileName);
}

}  // namespace

IoStatus PrinterFile::write(std::string_view bytes) {
  // Opened for each line: a line is on disk once write() returns, and a
  // PRINTER.TXT taken away between two printouts is simply made again.
  // O_NONBLOCK: a FIFO of that name must not hang the open (without a
  // reader it fails with ENXIO); it is refused with everything else that
  // is not a plain file (a device would swallow the printout or fail it).
  // On a plain file the flag changes nothing.
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return errno == ENXIO ? IoStatus::error(kPathFileAccessError) : failure(errno);
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return IoStatus::error(kPathFileAccessError);
  }
  if (int error = writeAll(fd, bytes); error != 0) {
    ::close(fd);
    return failure(error);
  }
  if (::close(fd) != 0 && errno != EINTR) return failure(errno);
  return IoStatus::ok();
}
