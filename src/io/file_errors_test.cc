/*
 * Runs statusFromErrno over a table of error code, action and directory state and compares the
 * resulting text. The codes are the platform's own macros, so the table holds whatever their
 * numbers are.
 */
#include "io/file_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(FileErrorsTest, StatusFromErrno) {
  constexpr DirectoryOfName kThere = DirectoryOfName::kExists;
  constexpr DirectoryOfName kMissing = DirectoryOfName::kMissing;
  // ENOENT takes five rows because its text depends on the other two fields: reading gives "File
  // not found" with the directory there and "Path not found" without it, while writing gives "Path
  // not found" both times.
  struct Case {
    int error;
    FileAction action;
    DirectoryOfName directory;
    std::string text;
  } cases[] = {
      {0, FileAction::kRead, kThere, ""},
      {ENOENT, FileAction::kRead, kThere, "File not found"},
      {ENOENT, FileAction::kWrite, kThere, "Path not found"},
      {ENOENT, FileAction::kRead, kMissing, "Path not found"},
      {ENOENT, FileAction::kWrite, kMissing, "Path not found"},
      {ENOENT, FileAction::kList, kThere, "File not found"},
      {ENOTDIR, FileAction::kRead, kThere, "Path not found"},
      {EACCES, FileAction::kRead, kThere, "Path/File access error"},
      {EACCES, FileAction::kWrite, kThere, "Path/File access error"},
      {EPERM, FileAction::kWrite, kThere, "Path/File access error"},
      {EISDIR, FileAction::kRead, kThere, "Path/File access error"},
      {EROFS, FileAction::kWrite, kThere, "Permission denied"},
      {ENOSPC, FileAction::kWrite, kThere, "Disk full"},
      {EDQUOT, FileAction::kWrite, kThere, "Disk full"},
      {ENAMETOOLONG, FileAction::kRead, kThere, "Bad file name"},
      {EMFILE, FileAction::kRead, kThere, "Too many files"},
      {ENOMEDIUM, FileAction::kRead, kThere, "Disk not ready"},
      {EMEDIUMTYPE, FileAction::kRead, kThere, "Disk-media error"},
      {ETIMEDOUT, FileAction::kWrite, kThere, "Device timeout"},
      {EIO, FileAction::kWrite, kThere, "Device I/O error"},
      {EIO, FileAction::kRead, kThere, "Device I/O error"},
  };
  for (const Case& c : cases) {
    IoStatus status = statusFromErrno(c.error, c.action, c.directory);
    EXPECT_EQ(c.text, status.text()) << c.error;
    // Success is the empty text, so the row for 0 must be ok and the others must not.
    EXPECT_EQ(c.text.empty(), status.isOk()) << c.error;
  }
}

}  // namespace
