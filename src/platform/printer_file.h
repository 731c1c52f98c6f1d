// The printer on the real machine: the file PRINTER.TXT in the current
// directory, created when missing and always appended to, so nothing
// printed earlier is lost. The operator prints it with the system's tools.
#ifndef CALLAWAY_PLATFORM_PRINTER_FILE_H_
#define CALLAWAY_PLATFORM_PRINTER_FILE_H_

#include <string>
#include <string_view>

#include "io/devices.h"

class PrinterFile : public ByteSink {
 public:
  static constexpr std::string_view kFileName = "PRINTER.TXT";

  // `path` is PRINTER.TXT in the current directory unless a test gives
  // another file.
  explicit PrinterFile(std::string path = std::string(kFileName)) : path_(std::move(path)) {}
  ~PrinterFile() override;
  PrinterFile(const PrinterFile&) = delete;
  PrinterFile& operator=(const PrinterFile&) = delete;

  // Appends the bytes (one printed line) to the file at once and whole, so
  // a crash loses at most the line being printed. The file is opened by the
  // first line of a print job and kept open until the job ends; after a
  // failed line the next one opens it again. Errors read as for
  // PRINTER.TXT ("Disk full", "Path/File access error"). A name that is not
  // a plain file (a FIFO, a device, a directory, or a link to one) is
  // "Path/File access error", found without waiting and without writing to
  // it.
  IoStatus write(std::string_view bytes) override;
  // Has the job's lines on the disk (fdatasync) and closes the file: a
  // PRINTER.TXT taken away between two jobs is made again by the next one.
  // A disk that fails to take them is "Device I/O error" or "Disk full".
  IoStatus endJob() override;

 private:
  std::string path_;
  int fd_ = -1;
};

#endif  // CALLAWAY_PLATFORM_PRINTER_FILE_H_
