#include "io/file_errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

TEST(FileErrorsTest, StatusFromErrno) {
  char pattern[] = "/tmp/callaway-file-errors-XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(pattern));
  const std::string directory = pattern;
  const std::string inDirectory = directory + "/DAY1.CSV";
  const std::string inMissing = directory + "/MISSING/DAY1.CSV";
  struct Case {
    int error;
    FileAction action;
    std::string name;
    std::string text;
  } cases[] = {
      {0, FileAction::kRead, "DAY1.CSV", ""},
      {ENOENT, FileAction::kRead, "DAY1.CSV", "File not found"},
      {ENOENT, FileAction::kRead, inDirectory, "File not found"},
      {ENOENT, FileAction::kRead, inMissing, "Path not found"},
      {ENOENT, FileAction::kWrite, inMissing, "Path not found"},
      {ENOENT, FileAction::kList, ".", "File not found"},
      {ENOTDIR, FileAction::kRead, inDirectory, "Path not found"},
      {EACCES, FileAction::kRead, "DAY1.CSV", "Path/File access error"},
      {EACCES, FileAction::kWrite, "DAY1.CSV", "Path/File access error"},
      {EPERM, FileAction::kWrite, "DAY1.CSV", "Path/File access error"},
      {EISDIR, FileAction::kRead, "golf", "Path/File access error"},
      {EROFS, FileAction::kWrite, "DAY1.CSV", "Permission denied"},
      {ENOSPC, FileAction::kWrite, "DAY1.CSV", "Disk full"},
      {EDQUOT, FileAction::kWrite, "DAY1.CSV", "Disk full"},
      {ENAMETOOLONG, FileAction::kRead, "DAY1.CSV", "Bad file name"},
      {EMFILE, FileAction::kRead, "DAY1.CSV", "Too many files"},
      {ENOMEDIUM, FileAction::kRead, "DAY1.CSV", "Disk not ready"},
      {EMEDIUMTYPE, FileAction::kRead, "DAY1.CSV", "Disk-media error"},
      {ETIMEDOUT, FileAction::kWrite, "PRINTER.TXT", "Device timeout"},
      {EIO, FileAction::kWrite, "DAY1.CSV", "Device I/O error"},
      {EIO, FileAction::kRead, "DAY1.CSV", "Device I/O error"},
  };
  for (const Case& c : cases) {
    IoStatus status = statusFromErrno(c.error, c.action, c.name);
    EXPECT_EQ(c.text, status.text()) << c.error << " " << c.name;
    EXPECT_EQ(c.text.empty(), status.isOk()) << c.error << " " << c.name;
  }
  rmdir(pattern);
}

}  // namespace
