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

PrinterFile::~PrinterFile() { endJob(); }

IoStatus PrinterFile::write(std::string_view bytes) {
  if (fd_ < 0) {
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
    fd_ = fd;
  }
  // Written through, not buffered: the line is the kernel's once write()
  // returns.
  if (int error = writeAll(fd_, bytes); error != 0) {
    endJob();
    return failure(error);
  }
  return IoStatus::ok();
}

void PrinterFile::endJob() {
  if (fd_ < 0) return;
  // Every line was handed over by write(), which reports a full disk or a
  // failing device; close() has nothing left to say about a local file.
  ::close(fd_);
  fd_ = -1;
}
