// One interactive program per tournament directory: two programs in one
// directory would each start, rotate and append to the same card journal.
#ifndef CALLAWAY_PLATFORM_DIRECTORY_LOCK_H_
#define CALLAWAY_PLATFORM_DIRECTORY_LOCK_H_

#include <sys/types.h>

#include <string>
#include <string_view>

// The lock's file in the directory: hidden, and named like the journal's
// files, which a save never replaces.
inline constexpr std::string_view kLockName = ".callaway.journal.lock";

class DirectoryLock {
 public:
  // Takes the lock of `directory` (a POSIX record lock on its lock file,
  // which the system lets go when the process ends in any way). When
  // another process holds it, holder() is its process id. When the lock
  // file cannot be made (a directory that cannot be written), the program
  // runs without a lock: nothing it writes there can succeed anyway.
  explicit DirectoryLock(std::string directory = ".");
  // Removes the lock file when this object holds the lock.
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // The process that holds the lock, when it is not this one; 0 otherwise.
  pid_t holder() const { return holder_; }

 private:
  std::string path_;
  int fd_ = -1;
  pid_t holder_ = 0;
};

#endif  // CALLAWAY_PLATFORM_DIRECTORY_LOCK_H_
