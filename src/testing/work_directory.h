// Test only: a directory of a test's own on the real disk, for the tests
// of the platform, of the command line and of the built program.
#ifndef CALLAWAY_TESTING_WORK_DIRECTORY_H_
#define CALLAWAY_TESTING_WORK_DIRECTORY_H_

#include <string>

// A new directory under the system's temporary directory, removed with
// everything in it at the end. path() is empty when it could not be made.
class WorkDirectory {
 public:
  WorkDirectory();
  ~WorkDirectory();
  WorkDirectory(const WorkDirectory&) = delete;
  WorkDirectory& operator=(const WorkDirectory&) = delete;

  const std::string& path() const { return path_; }
  // Whether the directory holds nothing.
  bool empty() const;

 private:
  std::string path_;
};

#endif  // CALLAWAY_TESTING_WORK_DIRECTORY_H_
