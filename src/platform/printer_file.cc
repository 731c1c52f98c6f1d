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

PrinterFile::~PrinterFile() { endJob(); }

IoStatus PrinterFile::write(std::string_view bytes) {
  if (fd_ < 0) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) return failure(errno);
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
