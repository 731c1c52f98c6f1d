// The I/O floor of the whole-day benchmark: writes what a day of the
// program wrote, in the way the program must write it, with nothing
// computed. Every save is put in place as the program does it (a temporary
// file, fsync, rename, fsync of the directory); the card journal is started
// as the program starts it (a new file synced, renamed into place, the
// directory synced) and then takes each later entry with one write and
// fdatasync; PRINTER.TXT is written one printed line at a time (with the
// printer's breaks at 80 columns inside it), as the program writes it
// through; the screen bytes go to standard output in the
// screen's 64 KB buffers.
//
// Usage: callaway_io_floor DAY_DIRECTORY
// The directory holds what the day left: saves.txt, the journal
// .callaway.journal (when the program keeps one), PRINTER.TXT and
// screen.txt. Each line of saves.txt is "NAME BYTES", a save in the order
// the day made them, with the bytes its records took at that moment; the
// last line's NAME is a file there, the day's last save. A save is written
// as it was at its moment whatever its name (the backups of a day may all
// go to one name): the first BYTES bytes of the last save, the records of
// the cards typed by then, and the last save's last line, the closing
// record. The floor writes in the current directory.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kScreenBuffer = 1 << 16;
// The printer's line width, after which it breaks the line itself (the
// program's OutputDevice::kLineWidth; this program links none of its code).
constexpr int kPrinterWidth = 80;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "callaway_io_floor: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(1);
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(int fd, std::string_view bytes, const std::string& what) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail(what);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

bool exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

// The journal's writes: the first line with the first entry, then each
// later entry alone. An entry is a line "KIND SIZE CHECKSUM", SIZE bytes
// and a line feed.
std::vector<std::string_view> journalWrites(std::string_view journal) {
  std::vector<std::string_view> writes;
  std::size_t at = journal.find('\n');
  std::size_t start = 0;
  while (at != std::string_view::npos && at + 1 < journal.size()) {
    std::size_t headerEnd = journal.find('\n', at + 1);
    if (headerEnd == std::string_view::npos) break;
    std::string_view header = journal.substr(at + 1, headerEnd - at - 1);
    std::size_t blank = header.find(' ');
    std::size_t size =
        blank == std::string_view::npos
            ? 0
            : std::strtoul(std::string(header.substr(blank + 1)).c_str(), nullptr, 10);
    std::size_t end = std::min(journal.size(), headerEnd + 1 + size + 1);
    writes.push_back(journal.substr(start, end - start));
    start = end;
    at = end - 1;
  }
  if (start < journal.size()) writes.push_back(journal.substr(start));
  return writes;
}

int syncData(int fd) { return ::fdatasync(fd) == 0 || (errno == EINVAL && ::fsync(fd) == 0); }

void syncDirectory() {
  int directory = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) fail(".");
  ::fsync(directory);
  ::close(directory);
}

void writeJournal(const std::vector<std::string_view>& writes) {
  if (writes.empty()) return;
  const std::string name = ".callaway.journal";
  const std::string fresh = name + ".new";
  int fd =
      ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) fail(fresh);
  writeAll(fd, writes[0], fresh);
  if (!syncData(fd)) fail(fresh);
  if (::rename(fresh.c_str(), name.c_str()) != 0) fail(name);
  syncDirectory();
  for (std::size_t i = 1; i < writes.size(); ++i) {
    struct stat info;
    if (::fstat(fd, &info) != 0) fail(name);
    writeAll(fd, writes[i], name);
    if (!syncData(fd)) fail(name);
  }
  ::close(fd);
}

// Writes both in one call, as few calls as the bytes can take.
void writeBoth(int fd, std::string_view first, std::string_view second, const std::string& what) {
  while (!first.empty()) {
    iovec pieces[2] = {{const_cast<char*>(first.data()), first.size()},
                       {const_cast<char*>(second.data()), second.size()}};
    ssize_t n = ::writev(fd, pieces, 2);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail(what);
    std::size_t done = static_cast<std::size_t>(n);
    if (done >= first.size()) {
      second.remove_prefix(done - first.size());
      first = {};
    } else {
      first.remove_prefix(done);
    }
  }
  writeAll(fd, second, what);
}

void save(const std::string& name, std::string_view records, std::string_view closing) {
  std::string temporary = "./.callaway-save-XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) fail(temporary);
  if (::fchmod(fd, 0644) != 0) fail(temporary);
  writeBoth(fd, records, closing, temporary);
  if (::fsync(fd) != 0) fail(temporary);
  if (::close(fd) != 0) fail(temporary);
  if (::rename(temporary.c_str(), name.c_str()) != 0) fail(name);
  syncDirectory();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: callaway_io_floor DAY_DIRECTORY\n", stderr);
    return 2;
  }
  std::string day = argv[1];

  // Everything is read before anything is written.
  struct Save {
    std::string name;
    std::size_t bytes;
  };
  std::vector<Save> saves;
  std::ifstream list(day + "/saves.txt");
  if (!list) fail(day + "/saves.txt");
  for (std::string line; std::getline(list, line);) {
    std::size_t blank = line.rfind(' ');
    if (blank == std::string::npos) continue;
    saves.push_back({line.substr(0, blank), std::strtoul(line.c_str() + blank + 1, nullptr, 10)});
  }
  std::string last = saves.empty() ? std::string() : readAll(day + "/" + saves.back().name);
  // The closing record: the last line, after the CR LF that ends the one before.
  std::size_t closingStart = last.size() < 2 ? 0 : last.rfind('\n', last.size() - 2);
  closingStart = closingStart == std::string::npos ? 0 : closingStart + 1;
  std::string_view closing = std::string_view(last).substr(closingStart);
  for (const Save& s : saves) {
    if (s.bytes > closingStart) {
      errno = EINVAL;
      fail(day + "/saves.txt: " + s.name + " is longer than the last save");
    }
  }
  std::string printed = readAll(day + "/PRINTER.TXT");
  std::string screen = readAll(day + "/screen.txt");
  std::string journalPath = day + "/.callaway.journal";
  std::string journal = exists(journalPath) ? readAll(journalPath) : std::string();
  std::vector<std::string_view> journaled = journalWrites(journal);

  // The day interleaves these; on the disk the order costs little.
  writeJournal(journaled);
  for (const Save& s : saves) save(s.name, std::string_view(last).substr(0, s.bytes), closing);

  int printer = ::open("PRINTER.TXT", O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (printer < 0) fail("PRINTER.TXT");
  for (std::size_t at = 0; at < printed.size();) {
    // A printed line goes in one write with the breaks inside it: a line
    // of 80 columns on paper was broken by the printer and goes on in the
    // next. Columns are characters: bytes that do not continue one.
    std::size_t end = at;
    int columns = kPrinterWidth;
    while (end < printed.size() && columns == kPrinterWidth) {
      std::size_t lineEnd = printed.find("\r\n", end);
      lineEnd = lineEnd == std::string::npos ? printed.size() : lineEnd;
      columns = 0;
      for (std::size_t i = end; i < lineEnd; ++i) {
        columns += (static_cast<unsigned char>(printed[i]) & 0xc0) != 0x80 ? 1 : 0;
      }
      end = std::min(printed.size(), lineEnd + 2);
    }
    writeAll(printer, std::string_view(printed).substr(at, end - at), "PRINTER.TXT");
    at = end;
  }
  ::close(printer);

  for (std::size_t at = 0; at < screen.size(); at += kScreenBuffer) {
    writeAll(1, std::string_view(screen).substr(at, kScreenBuffer), "standard output");
  }
  return 0;
}
