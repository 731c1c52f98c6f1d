// Test only: makes a directory the current one for as long as it lives,
// for tests whose code under test works with names relative to it.
#ifndef CALLAWAY_TESTING_ENTERED_DIRECTORY_H_
#define CALLAWAY_TESTING_ENTERED_DIRECTORY_H_

#include <filesystem>
#include <string>

// Makes `path` the current directory and, when destroyed, makes the one
// that was current before current again. An empty path changes nothing (a
// WorkDirectory that could not be made leaves it empty, and the test's own
// check reports that); a directory that cannot be entered throws.
class EnteredDirectory {
 public:
  explicit EnteredDirectory(const std::string& path);
  ~EnteredDirectory();
  EnteredDirectory(const EnteredDirectory&) = delete;
  EnteredDirectory& operator=(const EnteredDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

#endif  // CALLAWAY_TESTING_ENTERED_DIRECTORY_H_
