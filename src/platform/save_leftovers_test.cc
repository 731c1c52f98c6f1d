/*
 * Checks that a name mkstemp makes from temporaryPattern gives this process's id back through
 * isSaveLeftoverName, and that near misses of the form are refused.
 */
#include "platform/save_leftovers.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(SaveLeftoversTest, TheTemporaryNameHoldsTheProcessId) {
  std::string pattern = temporaryPattern(fs::temp_directory_path().string());
  // mkstemp overwrites the six X in place, so from here on pattern is the path of the real file.
  int fd = ::mkstemp(pattern.data());
  ASSERT_LE(0, fd);
  ::close(fd);
  std::string name = fs::path(pattern).filename().string();
  fs::remove(pattern);
  pid_t pid = 0;
  ASSERT_TRUE(isSaveLeftoverName(name, pid)) << name;
  EXPECT_EQ(::getpid(), pid);
  EXPECT_EQ("/.callaway-save-" + std::to_string(::getpid()) + "-XXXXXX", temporaryPattern("/"));
}

// 2147483647 is the largest value a 32-bit pid_t holds; 99999999999 has 11 digits and is refused
// by its length, before any conversion.
TEST(SaveLeftoversTest, OnlyNamesOfThatFormCount) {
  struct Case {
    const char* name;
    pid_t pid;  // 0: not a leftover's name
  } cases[] = {
      {".callaway-save-1234-a1B2c3", 1234}, {".callaway-save-2147483647-zzzzzz", 2147483647},
      {".callaway-save-a1B2c3", 0},  // an older program's: whose it is cannot be told
      {".callaway-save-1234-a1B2c", 0},     {".callaway-save-1234-a1B2c34", 0},
      {".callaway-save-1234-a1B.c3", 0},    {".callaway-save-01234-a1B2c3", 0},
      {".callaway-save-0-a1B2c3", 0},       {".callaway-save-99999999999-a1B2c3", 0},
      {".callaway-save--a1B2c3", 0},        {"callaway-save-1234-a1B2c3", 0},
      {".callaway-save-1234_a1B2c3", 0},
  };
  for (const Case& c : cases) {
    pid_t pid = 0;
    EXPECT_EQ(c.pid != 0, isSaveLeftoverName(c.name, pid)) << c.name;
    // After a refusal pid has no meaning, so it is compared only for accepted names.
    if (c.pid != 0) {
      EXPECT_EQ(c.pid, pid) << c.name;
    }
  }
}

}  // namespace
