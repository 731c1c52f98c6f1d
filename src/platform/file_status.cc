#include "platform/file_status.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

namespace {

// Whether the directory part of `name` (if it has one) exists.
DirectoryOfName directoryOf(std::string_view name) {
  std::size_t slash = name.rfind('/');
  if (slash == std::string_view::npos) return DirectoryOfName::kExists;
  std::string directory(name.substr(0, slash == 0 ? 1 : slash));
  struct stat info;
  bool exists = ::stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  return exists ? DirectoryOfName::kExists : DirectoryOfName::kMissing;
}

}  // namespace

IoStatus fileStatus(int errorNumber, FileAction action, std::string_view name) {
  // Only a missing file asks the disk: its text depends on the directory.
  if (errorNumber != ENOENT) return statusFromErrno(errorNumber, action);
  return statusFromErrno(errorNumber, action, directoryOf(name));
}
