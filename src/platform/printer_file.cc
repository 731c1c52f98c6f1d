#include "platform/printer_file.h"

#include <fcntl.h>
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
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return failure(errno);
  if (int error = writeAll(fd, bytes); error != 0) {
    ::close(fd);
    return failure(error);
  }
  if (::close(fd) != 0 && errno != EINTR) return failure(errno);
  return IoStatus::ok();
}
