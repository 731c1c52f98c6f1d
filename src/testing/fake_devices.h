// Test only: the devices in memory. Scripted keyboard input, captured
// screen and printer bytes, files in a map that can be made to fail, and a
// clock that stands still.
#ifndef CALLAWAY_TESTING_FAKE_DEVICES_H_
#define CALLAWAY_TESTING_FAKE_DEVICES_H_

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "input/line_splitter.h"
#include "io/console.h"
#include "io/devices.h"
#include "io/output_device.h"

// Reads its input as a pipe would be read: line by line, each line echoed
// after its prompt; the end of the script is the end of input.
class FakeKeyboard : public Keyboard {
 public:
  // Adds typed lines, each followed by Enter.
  void type(std::initializer_list<std::string_view> lines);
  void type(const std::vector<std::string>& lines);
  // Adds raw input bytes.
  void typeBytes(std::string_view bytes) { input_.append(bytes); }

  std::optional<std::string> readLine(OutputDevice& echo) override;
  bool readKey() override;

 private:
  LineSplitter input_;
};

class FakeScreen : public ScreenSink {
 public:
  IoStatus write(std::string_view bytes) override {
    bytes_.append(bytes);
    return IoStatus::ok();
  }
  // A clear is recorded as a form feed, as on a screen that is not a terminal.
  void clear() override { bytes_.push_back('\f'); }
  void flush() override { flushedAt_.push_back(bytes_.size()); }

  const std::string& bytes() const { return bytes_; }
  // How many bytes had arrived at each flush.
  const std::vector<std::size_t>& flushedAt() const { return flushedAt_; }
  // Everything shown, split at "\n"; a clear starts a new line holding "\f".
  std::vector<std::string> lines() const;
  // The lines shown after the last clear.
  std::vector<std::string> linesSinceLastClear() const;

 private:
  std::string bytes_;
  std::vector<std::size_t> flushedAt_;
};

class FakePrinter : public ByteSink {
 public:
  IoStatus write(std::string_view bytes) override;
  IoStatus endJob() override;
  // From now on every write fails as the system would with `errorNumber`.
  void failWith(int errorNumber) { errorNumber_ = errorNumber; }
  // From now on the end of every print job fails so, its lines written.
  void failJobEndWith(int errorNumber) { jobEndError_ = errorNumber; }
  const std::string& bytes() const { return bytes_; }
  // How many bytes had been printed at the end of each print job.
  const std::vector<std::size_t>& jobEnds() const { return jobEnds_; }

 private:
  std::string bytes_;
  std::vector<std::size_t> jobEnds_;
  int errorNumber_ = 0;
  int jobEndError_ = 0;
};

class FakeFileSystem : public FileSystem {
 public:
  IoStatus readFile(const std::string& name, std::string& bytes) override;
  IoStatus replaceFile(const std::string& name, std::string_view bytes) override;
  IoStatus listDirectory(DirectoryContents& contents) override;
  // The time in `changed`, or kLastChange, for a file in `files`.
  IoStatus lastChange(const std::string& name, LocalTime& when) override;

  // The next replaceFile (or readFile) fails with `errorNumber`, the files
  // unchanged.
  void failNextReplace(int errorNumber) { replaceError_ = errorNumber; }
  void failNextRead(int errorNumber) { readError_ = errorNumber; }
  void addDirectory(const std::string& name) { directories_.insert(name); }
  void setFreeBytes(std::uint64_t bytes) { freeBytes_ = bytes; }

  // The files by name; tests put files here and read them back.
  std::map<std::string, std::string> files;
  // When files were last changed, where a test says so.
  std::map<std::string, LocalTime> changed;
  static constexpr std::string_view kPath = "/home/club/golf";
  static constexpr LocalTime kLastChange{2026, 12, 22, 17, 30, 0};

 private:
  int replaceError_ = 0;
  int readError_ = 0;
  std::set<std::string> directories_;
  std::uint64_t freeBytes_ = 1457664;
};

// The journals in memory, the current one first. Writes can be made to fail
// as the system would fail them, leaving the journals as they were.
class FakeJournal : public Journal {
 public:
  // Keeps nine earlier journals, and beyond them those `mayGo` keeps, as
  // the real journal does.
  IoStatus start(std::string_view bytes, const JournalMayGo& mayGo) override;
  IoStatus append(std::string_view bytes) override;
  bool isCurrent() override { return started_ && !journals.empty(); }
  IoStatus read(int n, std::string& bytes) override;
  int lastEarlier() override {
    return journals.empty() ? 0 : static_cast<int>(journals.size()) - 1;
  }

  // The current journal goes (as if removed from the directory): appends
  // fail until the next start.
  void removeCurrent() {
    if (!journals.empty()) journals.erase(journals.begin());
    started_ = false;
  }
  // In pieces of `pieceSize` bytes.
  IoStatus readPieces(int n, const std::function<bool(std::string_view)>& take) override;
  // The size and `changes` (a count of the starts and appends) for the
  // moment of the last change, and `changedAt` as its local time.
  IoStatus stamp(int n, JournalStamp& stamp) override;

  // Every read fails with `errorNumber` until this is called again with 0.
  void failReads(int errorNumber) { readError_ = errorNumber; }

  // The next start or append fails with `errorNumber`.
  void failNextWrite(int errorNumber) { nextError_ = errorNumber; }
  // Every start and append fails with `errorNumber` until this is called
  // again with 0.
  void failWrites(int errorNumber) { error_ = errorNumber; }

  // journals[0] is the current journal, journals[1] the one before it ...
  std::vector<std::string> journals;
  std::size_t pieceSize = 4096;
  LocalTime changedAt{2026, 12, 22, 14, 5, 9};

 private:
  IoStatus failure();
  int nextError_ = 0;
  int error_ = 0;
  bool started_ = false;
  int readError_ = 0;
  std::int64_t changes_ = 0;
};

class FakeClock : public Clock {
 public:
  // 12-22-2026 14:05:09 unless set.
  LocalTime now() override { return time; }
  LocalTime time{2026, 12, 22, 14, 5, 9};
};

// A screen with its column count and a scripted keyboard: what a test of
// one screen or one prompt needs, without a whole Program.
struct FakeConsole {
  Console console() { return Console{screen, keyboard}; }
  // Everything shown so far, split at "\n" (pending output included).
  std::vector<std::string> lines() {
    screen.flush();
    return screenSink.lines();
  }

  FakeScreen screenSink;
  OutputDevice screen{DeviceKind::kScreen, screenSink, &screenSink};
  FakeKeyboard keyboard;
};

#endif  // CALLAWAY_TESTING_FAKE_DEVICES_H_
