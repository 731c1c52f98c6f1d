#include "platform/posix_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <string>
#include <utility>

#include "io/file_errors.h"
#include "platform/file_status.h"
#include "platform/posix_file_system.h"
#include "platform/retry_interrupted.h"
#include "platform/sync_directory.h"
#include "platform/sync_file.h"
#include "platform/system_clock.h"
#include "platform/write_all.h"

namespace {

IoStatus failure(int error, const std::string& path) {
  return fileStatus(error, FileAction::kWrite, path);
}

// The number of an earlier journal's file name (".callaway.journal.12"
// gives 12), or 0 for any other name.
int earlierNumber(std::string_view name) {
  std::string prefix = std::string(kJournalName) + ".";
  if (!name.starts_with(prefix)) return 0;
  std::string_view digits = name.substr(prefix.size());
  if (digits.empty() || digits[0] == '0' || digits.size() > 9) return 0;
  int n = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return n;
}

// Moves what is found under the journal's name, not a journal, to the
// in-the-way name, or, when something was moved there before, to the first
// of ".in-the-way.2", ".in-the-way.3" ... that is free: a rename onto a
// name in use would replace a FIFO or an empty directory found earlier, or
// fail for a directory, and then the journal could not take its name back.
void moveAside(const std::string& current) {
  const std::string aside = current + std::string(kInTheWaySuffix);
  std::string target = aside;
  struct stat info;
  for (int n = 2; ::lstat(target.c_str(), &info) == 0; ++n) {
    target = aside + "." + std::to_string(n);
  }
  ::rename(current.c_str(), target.c_str());
}

}  // namespace

PosixJournal::PosixJournal(std::string directory)
    : directory_(std::move(directory)),
      current_(pathOf(0)),
      lookedUp_(directory_ == "." ? std::string(kJournalName) : current_) {}

PosixJournal::~PosixJournal() {
  if (fd_ >= 0) ::close(fd_);
}

std::string PosixJournal::pathOf(int n) const {
  std::string path = directory_ + "/" + std::string(kJournalName);
  // Appended piece by piece rather than "." + std::to_string(n): GCC 12 at
  // -O3 warns falsely (-Wrestrict) on a literal before a temporary string.
  if (n > 0) path.append(1, '.').append(std::to_string(n));
  return path;
}

std::vector<int> PosixJournal::earlierNumbers() const {
  std::vector<int> numbers;
  DIR* dir = ::opendir(directory_.c_str());
  if (dir == nullptr) return numbers;
  while (const dirent* entry = ::readdir(dir)) {
    if (int n = earlierNumber(entry->d_name); n > 0) numbers.push_back(n);
  }
  ::closedir(dir);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

void PosixJournal::makeRoomForOne(const JournalMayGo& mayGo) {
  std::vector<int> numbers = earlierNumbers();
  // Once the kept number is reached, the oldest journal that may go makes
  // room; the others move up one, as far as it.
  std::size_t moving = numbers.size();
  if (numbers.size() >= static_cast<std::size_t>(kEarlierJournals)) {
    PosixFileSystem files;
    for (std::size_t i = numbers.size(); i-- > 0;) {
      std::string bytes;
      if (!files.readFile(pathOf(numbers[i]), bytes).isOk() || !mayGo(bytes)) continue;
      if (::unlink(pathOf(numbers[i]).c_str()) == 0) moving = i;
      break;
    }
  }
  // From the newest that moves, downwards: each lands on a free number
  // (the one removed, one already moved up, or a gap).
  for (std::size_t i = moving; i-- > 0;) {
    ::rename(pathOf(numbers[i]).c_str(), pathOf(numbers[i] + 1).c_str());
  }
}

IoStatus PosixJournal::start(std::string_view bytes, const JournalMayGo& mayGo) {
  const std::string fresh = current_ + ".new";
  // A file left by a run that died here is not ours to append to, and a
  // link planted under the name must not be followed.
  ::unlink(fresh.c_str());
  int fd = retryInterrupted([&] {
    return ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW,
                  0666);
  });
  if (fd < 0) return failure(errno, current_);
  struct stat opened;
  int error = ::fstat(fd, &opened) == 0 ? 0 : errno;
  if (error == 0) error = writeAll(fd, bytes);
  if (error == 0) error = syncFileData(fd);
  if (error != 0) {
    ::close(fd);
    ::unlink(fresh.c_str());
    return failure(error, current_);
  }

  // Every step keeps a whole journal under the current name; a crash in
  // between leaves at worst an earlier journal under two numbers.
  struct stat info;
  if (::lstat(current_.c_str(), &info) == 0) {
    if (S_ISREG(info.st_mode)) {
      makeRoomForOne(mayGo);
      if (::link(current_.c_str(), pathOf(1).c_str()) != 0) {
        ::rename(current_.c_str(), pathOf(1).c_str());
      }
    } else {
      // Not a journal: moved aside whole, and the name is the journal's again.
      moveAside(current_);
    }
  }
  if (::rename(fresh.c_str(), current_.c_str()) != 0) {
    error = errno;
    ::close(fd);
    ::unlink(fresh.c_str());
    return failure(error, current_);
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  device_ = opened.st_dev;
  inode_ = opened.st_ino;
  sizeSeen_ = -1;
  if (int synced = syncDirectory(directory_); synced != 0) return failure(synced, current_);
  return IoStatus::ok();
}

IoStatus PosixJournal::append(std::string_view bytes) {
  if (fd_ < 0) return failure(ENOENT, current_);
  // The size to cut back to: the one isCurrent() has just seen of this
  // very file saves a second stat of every entry.
  off_t before = sizeSeen_;
  sizeSeen_ = -1;
  if (before < 0) {
    struct stat info;
    if (::fstat(fd_, &info) != 0) return failure(errno, current_);
    before = info.st_size;
  }
  int error = writeAll(fd_, bytes);
  if (error == 0) error = syncFileData(fd_);
  if (error != 0) {
    // A part of the entry must not stay for the next one to follow.
    if (::ftruncate(fd_, before) == 0) syncFileData(fd_);
    return failure(error, current_);
  }
  return IoStatus::ok();
}

bool PosixJournal::isCurrent() {
  sizeSeen_ = -1;
  if (fd_ < 0) return false;
  struct stat named;
  if (::lstat(lookedUp_.c_str(), &named) != 0) return false;
  if (!S_ISREG(named.st_mode) || named.st_dev != device_ || named.st_ino != inode_) return false;
  sizeSeen_ = named.st_size;
  return true;
}

IoStatus PosixJournal::read(int n, std::string& bytes) {
  PosixFileSystem files;
  return files.readFile(pathOf(n), bytes);
}

int PosixJournal::lastEarlier() {
  std::vector<int> numbers = earlierNumbers();
  return numbers.empty() ? 0 : numbers.back();
}

IoStatus PosixJournal::readPieces(int n, const std::function<bool(std::string_view)>& take) {
  std::string path = pathOf(n);
  // Not blocking: a FIFO put in the journal's place must not hang a reader.
  int fd =
      retryInterrupted([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
  if (fd < 0) return fileStatus(errno, FileAction::kRead, path);
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return IoStatus::error(kPathFileAccessError);
  }
  static constexpr std::size_t kPiece = 65536;
  std::string piece(kPiece, '\0');
  for (;;) {
    ssize_t got = retryInterrupted([&] { return ::read(fd, piece.data(), kPiece); });
    if (got < 0) {
      int error = errno;
      ::close(fd);
      return fileStatus(error, FileAction::kRead, path);
    }
    if (got == 0 || !take(std::string_view(piece.data(), static_cast<std::size_t>(got)))) break;
  }
  ::close(fd);
  return IoStatus::ok();
}

IoStatus PosixJournal::stamp(int n, JournalStamp& stamp) {
  std::string path = pathOf(n);
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return fileStatus(errno, FileAction::kRead, path);
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.file = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::int64_t>(info.st_size);
  stamp.changedNanoseconds =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  stamp.changed = localTimeOf(info.st_mtim);
  return IoStatus::ok();
}
