/*
 * Checks entering a directory and coming back against the real current directory of the process,
 * which each test records first and compares with at the end.
 */
#include "testing/entered_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/work_directory.h"

namespace {

namespace fs = std::filesystem;

TEST(EnteredDirectoryTest, EntersTheDirectoryAndGoesBackOnDestruction) {
  WorkDirectory work;
  ASSERT_FALSE(work.path().empty());
  const fs::path before = fs::current_path();
  {
    EnteredDirectory entered(work.path());
    // equivalent() rather than ==, since current_path() may spell the same directory differently,
    // with a symbolic link resolved.
    EXPECT_TRUE(fs::equivalent(work.path(), fs::current_path()));
  }
  EXPECT_EQ(before, fs::current_path());
}

TEST(EnteredDirectoryTest, AnEmptyPathChangesNothingAndAMissingOneThrows) {
  const fs::path before = fs::current_path();
  { EnteredDirectory entered(""); }
  EXPECT_EQ(before, fs::current_path());
  WorkDirectory work;
  ASSERT_FALSE(work.path().empty());
  const std::string missing = (fs::path(work.path()) / "missing").string();
  // No destructor runs after a throwing constructor, so the failed entry itself must leave the
  // directory alone.
  EXPECT_THROW(EnteredDirectory entered(missing), fs::filesystem_error);
  EXPECT_EQ(before, fs::current_path());
}

}  // namespace
