#include "testing/work_directory.h"

#include <stdlib.h>

#include <filesystem>

namespace fs = std::filesystem;

WorkDirectory::WorkDirectory() {
  std::string pattern = (fs::temp_directory_path() / "callaway-run-XXXXXX").string();
  if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

WorkDirectory::~WorkDirectory() {
  // Never throws: a test that left a part it cannot remove fails by itself.
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

bool WorkDirectory::empty() const { return fs::is_empty(path_); }
