#include "testing/entered_directory.h"

namespace fs = std::filesystem;

EnteredDirectory::EnteredDirectory(const std::string& path) {
  if (path.empty()) return;
  fs::path previous = fs::current_path();
  fs::current_path(path);
  previous_ = std::move(previous);
}

EnteredDirectory::~EnteredDirectory() {
  // Never throws: a test that cannot go back fails in the tests after it.
  std::error_code ignored;
  if (!previous_.empty()) fs::current_path(previous_, ignored);
}
