#include "platform/save_leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace {

constexpr std::string_view kPrefix = ".callaway-save-";
constexpr std::size_t kRandomPart = 6;  // the XXXXXX that mkstemp fills in

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlphanumeric(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether the process may still be writing: it exists, or it cannot be
// told (another user's process answers EPERM).
bool mayBeRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::string temporaryPattern(const std::string& directory) {
  return (directory == "/" ? "" : directory) + "/" + std::string(kPrefix) +
         std::to_string(::getpid()) + "-XXXXXX";
}

bool isSaveLeftoverName(std::string_view name, pid_t& pid) {
  if (name.substr(0, kPrefix.size()) != kPrefix) return false;
  name.remove_prefix(kPrefix.size());
  std::size_t digits = 0;
  while (digits < name.size() && isDigit(name[digits])) ++digits;
  // A pid has at most 10 digits and no leading zero.
  if (digits == 0 || digits > 10 || name[0] == '0') return false;
  if (name.size() != digits + 1 + kRandomPart || name[digits] != '-') return false;
  for (char c : name.substr(digits + 1)) {
    if (!isAlphanumeric(c)) return false;
  }
  long long value = 0;
  for (char c : name.substr(0, digits)) value = value * 10 + (c - '0');
  pid = static_cast<pid_t>(value);
  return value > 0 && value == static_cast<long long>(pid);
}

void removeSaveLeftovers(const std::string& directory) {
  DIR* listing = ::opendir(directory.c_str());
  if (listing == nullptr) return;
  int at = ::dirfd(listing);
  while (dirent* entry = ::readdir(listing)) {
    pid_t pid = 0;
    if (!isSaveLeftoverName(entry->d_name, pid)) continue;
    if (pid == ::getpid() || mayBeRunning(pid)) continue;
    // The lock tells a save under way even where the process id does not
    // (a program in another pid namespace writing the same directory).
    int fd = ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlinkat(at, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(listing);
}
