#include "platform/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_status.h"
#include "platform/retry_interrupted.h"
#include "platform/sync_file.h"
#include "platform/write_all.h"

namespace {

IoStatus failure(int errorNumber) {
  return fileStatus(errorNumber, FileAction::kWrite, PrinterFile::kFileName);
}

}  // namespace

PrinterFile::~PrinterFile() { (void)endJob(); }

IoStatus PrinterFile::write(std::string_view bytes) {
  if (fd_ < 0) {
    // O_NONBLOCK: a FIFO of that name must not hang the open (without a
    // reader it fails with ENXIO); it is refused with everything else that
    // is not a plain file (a device would swallow the printout or fail it).
    // On a plain file the flag changes nothing.
    int fd = retryInterrupted([&] {
      return ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK, 0644);
    });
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
    ::close(fd_);
    fd_ = -1;
    return failure(error);
  }
  return IoStatus::ok();
}

IoStatus PrinterFile::endJob() {
  if (fd_ < 0) return IoStatus::ok();
  // Each line is the kernel's as soon as it is printed; the job is the
  // disk's once it ends, so a power cut after a listing loses none of it.
  // A file system that cannot sync (EINVAL) has nothing more to give.
  int error = syncFileData(fd_);
  ::close(fd_);
  fd_ = -1;
  if (error != 0 && error != EINVAL) return failure(error);
  return IoStatus::ok();
}
