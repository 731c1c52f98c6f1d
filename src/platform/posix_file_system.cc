#include "platform/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <new>
#include <vector>

#include "platform/file_status.h"
#include "platform/posix_journal.h"
#include "platform/retry_interrupted.h"
#include "platform/save_leftovers.h"
#include "platform/sync_directory.h"
#include "platform/system_clock.h"
#include "platform/write_all.h"

namespace {

// Far more than the largest tournament the tables can hold (about 650
// bytes a player at most), and little enough to read into memory.
constexpr std::size_t kLargestFile = std::size_t{256} << 20;

// Closes a descriptor however the function that opened it returns.
struct ClosedAtExit {
  int fd;
  ~ClosedAtExit() { ::close(fd); }
};

// The directory part of `name`: "." when it has none, "/" for a name in /.
std::string directoryOf(const std::string& name) {
  std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return name.substr(0, slash);
}

// The file that `name` names once every symbolic link on the way to it
// is followed (a link's target read relative to the link's directory);
// `name` itself when it is no link. The file need not exist: `found` says
// whether it does, and `info` is then its status. Returns 0, or the errno:
// ELOOP after 40 links.
int followLinks(std::string name, std::string& target, bool& found, struct stat& info) {
  std::vector<char> buffer(PATH_MAX);
  for (int links = 0; links < 40; ++links) {
    found = ::lstat(name.c_str(), &info) == 0;
    if (!found || !S_ISLNK(info.st_mode)) {
      target = std::move(name);
      return 0;
    }
    ssize_t n = ::readlink(name.c_str(), buffer.data(), buffer.size());
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) == buffer.size()) return ENAMETOOLONG;
    std::string link(buffer.data(), static_cast<std::size_t>(n));
    if (link.empty()) return ENOENT;
    if (link[0] != '/') {
      std::string directory = directoryOf(name);
      if (directory != ".") link = (directory == "/" ? "" : directory) + "/" + link;
    }
    name = std::move(link);
  }
  return ELOOP;
}

// The permissions the new file gets: those of the plain file it replaces
// (`existing`, when there is one), or what creating a file would give.
mode_t modeFor(const struct stat* existing) {
  if (existing != nullptr && S_ISREG(existing->st_mode)) return existing->st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) return std::string(buffer.data());
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace

IoStatus PosixFileSystem::readFile(const std::string& name, std::string& bytes) {
  // O_NONBLOCK: a FIFO of that name must not hang the open; it is refused
  // below with everything else that is not a plain file (a device such as
  // /dev/zero would never end).
  int fd =
      retryInterrupted([&] { return ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
  if (fd < 0) return fileStatus(errno, FileAction::kRead, name);
  ClosedAtExit closer{fd};
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      info.st_size > static_cast<off_t>(kLargestFile)) {
    return IoStatus::error(kPathFileAccessError);
  }
  std::string content;
  try {
    // The file is read straight into its string, sized once: growing by
    // doubling would need up to twice its size, and a buffer between would
    // copy every byte again. The zeros resize writes cost less than that
    // copy. A file that grew while being read gets the rest appended.
    content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
      char spare[4096];
      bool full = filled == content.size();
      char* into = full ? spare : content.data() + filled;
      std::size_t room = full ? sizeof spare : content.size() - filled;
      ssize_t n = retryInterrupted([&] { return ::read(fd, into, room); });
      if (n > 0) {
        if (full) content.append(spare, static_cast<std::size_t>(n));
        filled += static_cast<std::size_t>(n);
        if (filled > kLargestFile) {  // grew while being read
          return IoStatus::error(kPathFileAccessError);
        }
      } else if (n == 0) {
        content.resize(filled);  // shrank while being read
        break;
      } else {
        int error = errno;  // EISDIR for a directory
        return fileStatus(error, FileAction::kRead, name);
      }
    }
  } catch (const std::bad_alloc&) {
    return IoStatus::error(kOutOfMemory);
  }
  bytes = std::move(content);
  return IoStatus::ok();
}

IoStatus PosixFileSystem::replaceFile(const std::string& name, std::string_view bytes) {
  return replaceFileFromPieces(name, std::span<const std::string_view>(&bytes, 1));
}

IoStatus PosixFileSystem::replaceFileFromPieces(const std::string& name,
                                                std::span<const std::string_view> pieces) {
  if (name.empty()) return IoStatus::error(kBadFileNameOrNumber);
  // Through a link, the file it names is replaced (in its own directory),
  // so that a backup routed elsewhere gets there and the link stays. The
  // status of the file it leads to (no link) is asked once, for the checks
  // below and the new file's permissions.
  std::string target;
  bool found = false;
  struct stat existing;
  if (int error = followLinks(name, target, found, existing); error != 0) {
    return fileStatus(error, FileAction::kWrite, name);
  }
  // A card journal is appended to by the program that opened it: replaced,
  // the cards after the save would go to a file no longer in the directory.
  std::size_t slash = target.rfind('/');
  if (std::string_view(target)
          .substr(slash == std::string::npos ? 0 : slash + 1)
          .starts_with(kJournalName)) {
    return IoStatus::error(kPathFileAccessError);
  }
  // A device, a FIFO, a socket or a directory must never become a file.
  if (found && !S_ISREG(existing.st_mode)) {
    return IoStatus::error(kPathFileAccessError);
  }
  std::string directory = directoryOf(target);
  if (cleared_.insert(directory).second) removeSaveLeftovers(directory);
  std::string temporary = temporaryPattern(directory);
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return fileStatus(errno, FileAction::kWrite, name);
  // Held until the file has its name: a later save elsewhere leaves alone
  // what is locked. A second descriptor of the same open file, which holds
  // the lock after the writing one is closed before the rename.
  int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (lock >= 0) ::flock(lock, LOCK_EX | LOCK_NB);

  int error = 0;
  if (::fchmod(fd, modeFor(found ? &existing : nullptr)) != 0) error = errno;
  if (error == 0) error = writeAllPieces(fd, pieces);
  if (error == 0 && retryInterrupted([&] { return ::fsync(fd); }) != 0) error = errno;
  // close() can be the first to hear of a failed write on some file systems.
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  if (lock >= 0) ::close(lock);
  if (error != 0) return fileStatus(error, FileAction::kWrite, name);
  if (int synced = syncDirectory(directory); synced != 0) {
    return fileStatus(synced, FileAction::kWrite, name);
  }
  return IoStatus::ok();
}

IoStatus PosixFileSystem::listDirectory(DirectoryContents& contents) {
  std::string path = currentDirectory();
  if (path.empty()) return fileStatus(errno, FileAction::kList, ".");
  DIR* directory = ::opendir(".");
  if (directory == nullptr) return fileStatus(errno, FileAction::kList, ".");
  std::vector<DirectoryEntry> entries;
  errno = 0;
  while (dirent* entry = ::readdir(directory)) {
    std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    struct stat info;
    // A link that leads nowhere is listed as a file.
    bool isDirectory = ::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    entries.push_back({std::move(name), isDirectory});
    errno = 0;
  }
  int readError = errno;
  ::closedir(directory);
  if (readError != 0) return fileStatus(readError, FileAction::kList, ".");
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });

  struct statvfs space;
  if (::statvfs(".", &space) != 0) return fileStatus(errno, FileAction::kList, ".");
  contents.path = std::move(path);
  contents.entries = std::move(entries);
  contents.freeBytes = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
  return IoStatus::ok();
}

IoStatus PosixFileSystem::lastChange(const std::string& name, LocalTime& when) {
  if (name.empty()) return IoStatus::error(kBadFileNameOrNumber);
  struct stat info;
  if (::stat(name.c_str(), &info) != 0) return fileStatus(errno, FileAction::kRead, name);
  when = localTimeOf(info.st_mtim);
  return IoStatus::ok();
}
