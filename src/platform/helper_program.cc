#include "platform/helper_program.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

// The install's helper folder as seen from its program folder; CMake gives
// it from the install directories, so that an install under any prefix
// (cmake --install --prefix) finds its own helpers and no other.
#ifndef CALLAWAY_HELPER_FOLDER
#error "CALLAWAY_HELPER_FOLDER must name the helper folder from the program folder"
#endif

std::vector<std::string> helperProgramPaths(std::string_view self, std::string_view helperFolder,
                                            std::string_view name) {
  const std::filesystem::path folder = std::filesystem::path(self).parent_path();
  // operator/ keeps an absolute helperFolder as it is. The folder of a real
  // path has no symbolic link, so removing ".." by the text is what the
  // kernel would do.
  return {(folder / name).lexically_normal().string(),
          (folder / helperFolder / name).lexically_normal().string()};
}

HelperFailure execHelperProgram(std::string_view name, const std::vector<std::string>& arguments) {
  char self[PATH_MAX];
  ssize_t length = ::readlink("/proc/self/exe", self, sizeof self);
  if (length < 0 || static_cast<std::size_t>(length) >= sizeof self) {
    return {length < 0 ? errno : ENAMETOOLONG, "/proc/self/exe"};
  }
  const std::string programName(name);
  std::vector<char*> argv{const_cast<char*>(programName.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  std::string tried;
  for (const std::string& path :
       helperProgramPaths(std::string_view(self, length), CALLAWAY_HELPER_FOLDER, name)) {
    ::execv(path.c_str(), argv.data());
    // Only a missing file sends the search on: a helper that is there but
    // cannot run is an install to mend, not one to step over.
    if (errno != ENOENT) return {errno, path};
    tried += (tried.empty() ? "" : " or ") + path;
  }
  return {ENOENT, tried};
}
