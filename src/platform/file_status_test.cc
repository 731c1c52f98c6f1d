/*
 * Checks the error text for given error numbers, which are passed in directly, so no file
 * operation has to fail. Only ENOENT depends on the disk, hence the real temporary directory.
 */
#include "platform/file_status.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

TEST(FileStatusTest, AMissingFileReadsPathNotFoundWhenItsDirectoryIsMissing) {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/callaway-file-status-XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(pattern));
  const std::string directory = pattern;
  const std::string inDirectory = directory + "/DAY1.CSV";
  // MISSING is never created, so the same ENOENT reads differently here than for inDirectory.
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
      {ETIMEDOUT, FileAction::kWrite, "PRINTER.TXT", "Device timeout"},
  };
  for (const Case& c : cases) {
    IoStatus status = fileStatus(c.error, c.action, c.name);
    EXPECT_EQ(c.text, status.text()) << c.error << " " << c.name;
    EXPECT_EQ(c.text.empty(), status.isOk()) << c.error << " " << c.name;
  }
  // rmdir removes only an empty directory, which holds because no case creates a file.
  rmdir(pattern);
}

}  // namespace
