#include "platform/directory_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "testing/work_directory.h"

namespace {

namespace fs = std::filesystem;

// The lock as another process sees it: the holder's id, or 0 when the child
// took the lock itself.
pid_t holderSeenByAChild(const std::string& directory) {
  int report[2];
  if (::pipe(report) != 0) return -1;
  pid_t child = ::fork();
  if (child == 0) {
    DirectoryLock lock(directory);
    pid_t holder = lock.holder();
    [[maybe_unused]] ssize_t written = ::write(report[1], &holder, sizeof holder);
    ::_exit(0);
  }
  ::close(report[1]);
  pid_t holder = -1;
  if (::read(report[0], &holder, sizeof holder) != sizeof holder) holder = -1;
  ::close(report[0]);
  ::waitpid(child, nullptr, 0);
  return holder;
}

TEST(DirectoryLockTest, OneProcessHoldsTheLockOfADirectory) {
  WorkDirectory work;
  const fs::path file = fs::path(work.path()) / std::string(kLockName);
  {
    DirectoryLock lock(work.path());
    EXPECT_EQ(0, lock.holder());
    EXPECT_TRUE(fs::exists(file));
    // Another process is told who holds it.
    EXPECT_EQ(::getpid(), holderSeenByAChild(work.path()));
  }
  // Let go, and the file removed: the next process takes it.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(0, holderSeenByAChild(work.path()));
  // A file left by a process that was killed holds no lock.
  { std::ofstream(file) << "12345\n"; }
  EXPECT_EQ(0, holderSeenByAChild(work.path()));
  DirectoryLock again(work.path());
  EXPECT_EQ(0, again.holder());
}

TEST(DirectoryLockTest, ADirectoryThatCannotBeWrittenRunsWithoutALock) {
  DirectoryLock lock("/no/such/directory");
  EXPECT_EQ(0, lock.holder());
}

}  // namespace
