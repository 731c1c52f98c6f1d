/*
 * Keeps the input, output, files and journals of the code under test in memory. A test queues
 * lines or sets an error number, runs the code and then looks at the bytes collected. Error
 * numbers set by the test go through statusFromErrno, so callers get them as an IoStatus; some are
 * used up by one call, others stay until changed.
 */
#include "testing/fake_devices.h"

#include <cerrno>

#include "io/file_errors.h"
#include "io/output_device.h"

void FakeKeyboard::type(std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) {
    input_.append(line);
    input_.append("\n");
  }
}

void FakeKeyboard::type(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    input_.append(line);
    input_.append("\n");
  }
}

std::optional<std::string> FakeKeyboard::readLine(OutputDevice& echo) {
  // All input is queued before the read, so its end is marked here instead of waiting for more.
  input_.markEnded();
  std::optional<std::string> line = input_.takeLine();
  if (line) echo.write(*line);
  return line;
}

bool FakeKeyboard::readKey() {
  input_.markEnded();
  return input_.takeByte().has_value();
}

namespace {

// Gives each form feed a line of its own: "a\fb" becomes "a", "\f", "b". Empty input, or a newline
// at the end, still leaves one empty last line.
std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines(1);
  for (char c : bytes) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c == '\f') {
      // A form feed at the start of a line takes over that empty line, so "a\n\fb" gives no blank
      // line before it.
      if (!lines.back().empty()) lines.emplace_back();
      lines.back().push_back('\f');
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> FakeScreen::lines() const { return splitLines(bytes_); }

std::vector<std::string> FakeScreen::linesSinceLastClear() const {
  std::size_t clear = bytes_.rfind('\f');
  return splitLines(clear == std::string::npos ? std::string_view(bytes_)
                                               : std::string_view(bytes_).substr(clear + 1));
}

IoStatus FakePrinter::write(std::string_view bytes) {
  if (errorNumber_ != 0) return statusFromErrno(errorNumber_, FileAction::kWrite);
  bytes_.append(bytes);
  return IoStatus::ok();
}

IoStatus FakePrinter::endJob() {
  // Recorded before the error check, so a job end that fails is listed too.
  jobEnds_.push_back(bytes_.size());
  if (jobEndError_ != 0) return statusFromErrno(jobEndError_, FileAction::kWrite);
  return IoStatus::ok();
}

IoStatus FakeFileSystem::readFile(const std::string& name, std::string& bytes) {
  if (readError_ != 0) {
    int error = readError_;
    // Cleared before returning: the error hits one read, and the next one looks the file up.
    readError_ = 0;
    return statusFromErrno(error, FileAction::kRead);
  }
  auto it = files.find(name);
  if (it == files.end()) return IoStatus::error(kFileNotFound);
  bytes = it->second;
  return IoStatus::ok();
}

IoStatus FakeFileSystem::replaceFile(const std::string& name, std::string_view bytes) {
  if (replaceError_ != 0) {
    int error = replaceError_;
    replaceError_ = 0;
    return statusFromErrno(error, FileAction::kWrite);
  }
  files[name] = std::string(bytes);
  return IoStatus::ok();
}

IoStatus FakeFileSystem::lastChange(const std::string& name, LocalTime& when) {
  if (files.count(name) == 0) return IoStatus::error(kFileNotFound);
  auto it = changed.find(name);
  when = it == changed.end() ? kLastChange : it->second;
  return IoStatus::ok();
}

IoStatus FakeFileSystem::listDirectory(DirectoryContents& contents) {
  contents.path = kPath;
  contents.entries.clear();
  // The set sorts the names and merges duplicates; a name that is both file and directory is
  // listed once, as a directory.
  std::set<std::string> names(directories_);
  for (const auto& [name, bytes] : files) names.insert(name);
  for (const std::string& name : names) {
    if (name.empty() || name[0] == '.') continue;
    contents.entries.push_back({name, directories_.count(name) > 0});
  }
  contents.freeBytes = freeBytes_;
  return IoStatus::ok();
}

IoStatus FakeJournal::failure() {
  // nextError_ goes before error_ and lasts for one call, while error_ keeps failing every start
  // and append.
  int error = nextError_ != 0 ? nextError_ : error_;
  nextError_ = 0;
  if (error == 0) return IoStatus::ok();
  return statusFromErrno(error, FileAction::kWrite);
}

IoStatus FakeJournal::start(std::string_view bytes, const JournalMayGo& mayGo) {
  IoStatus status = failure();
  if (!status.isOk()) return status;
  // journals[0], the current one, becomes the newest earlier one whatever
  // the others hold.
  constexpr std::size_t kKept = 9;
  if (journals.size() >= kKept + 1) {
    // Goes from the oldest journal down to index 1, so with 10 journals it asks about 9 to 1 and
    // never about the current one. The first that may go is erased; if none may, the list grows.
    for (std::size_t i = journals.size(); i-- > 1;) {
      if (mayGo(journals[i])) {
        journals.erase(journals.begin() + static_cast<long>(i));
        break;
      }
    }
  }
  journals.insert(journals.begin(), std::string(bytes));
  started_ = true;
  ++changes_;
  return status;
}

IoStatus FakeJournal::append(std::string_view bytes) {
  IoStatus status = failure();
  if (!status.isOk()) return status;
  // Journals that a test put in directly can be read, but appending needs a successful start
  // first.
  if (journals.empty() || !started_) return statusFromErrno(ENOENT, FileAction::kWrite);
  journals.front().append(bytes);
  ++changes_;
  return status;
}

IoStatus FakeJournal::readPieces(int n, const std::function<bool(std::string_view)>& take) {
  std::string bytes;
  IoStatus status = read(n, bytes);
  if (!status.isOk()) return status;
  // With 10 bytes and a pieceSize of 4, take gets 4, 4 and 2 bytes; an empty journal gives no
  // call. pieceSize must be above zero or the loop would not advance. Stopping early still returns
  // ok.
  for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
    if (!take(std::string_view(bytes).substr(at, pieceSize))) break;
  }
  return status;
}

IoStatus FakeJournal::stamp(int n, JournalStamp& stamp) {
  if (n < 0 || static_cast<std::size_t>(n) >= journals.size()) {
    return statusFromErrno(ENOENT, FileAction::kRead);
  }
  stamp = JournalStamp();
  // Counted from the oldest, so a start that erases nothing leaves earlier journals their number:
  // the current one of 3 has 3, and as n = 1 of 4 it still has 3.
  stamp.file = static_cast<std::uint64_t>(journals.size() - static_cast<std::size_t>(n));
  stamp.size = static_cast<std::int64_t>(journals[static_cast<std::size_t>(n)].size());
  // A counter in place of a clock: each successful start or append raises it, so two writes never
  // share a value.
  stamp.changedNanoseconds = changes_;
  stamp.changed = changedAt;
  return IoStatus::ok();
}

IoStatus FakeJournal::read(int n, std::string& bytes) {
  if (readError_ != 0) return statusFromErrno(readError_, FileAction::kRead);
  if (n < 0 || static_cast<std::size_t>(n) >= journals.size()) {
    return statusFromErrno(ENOENT, FileAction::kRead);
  }
  bytes = journals[static_cast<std::size_t>(n)];
  return IoStatus::ok();
}
