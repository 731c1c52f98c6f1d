// The machine as the program sees it: byte sinks for the screen and the
// printer, the keyboard, the file system, the card journal and the clock. Columns, zones and
// line ends live above these in OutputDevice, so every device here is plain.
#ifndef CALLAWAY_IO_DEVICES_H_
#define CALLAWAY_IO_DEVICES_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/io_status.h"

class OutputDevice;

// Where an OutputDevice sends its bytes.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes the bytes; returns the error text when they could not be written.
  virtual IoStatus write(std::string_view bytes) = 0;
  // Pushes anything buffered to its destination.
  virtual void flush() {}
  // The end of a print job (a listing, a report): a sink that keeps its
  // destination open from one line of the job to the next lets it go here,
  // with the job on its medium. Returns the error text when it could not
  // be put there.
  virtual IoStatus endJob() { return IoStatus::ok(); }
};

// The screen: standard output on the real machine.
class ScreenSink : public ByteSink {
 public:
  // Clears the screen and homes the cursor (an escape sequence on a
  // terminal, a form feed otherwise).
  virtual void clear() = 0;
};

// The keyboard. Both reads return nothing at the end of input.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Reads one typed line of at most 255 characters, without its line end.
  // The characters are echoed through `echo` as the operator would see them;
  // the line end after Enter is left to the caller. The caller has flushed
  // the screen before calling, unless lineWaiting() said a line was there.
  virtual std::optional<std::string> readLine(OutputDevice& echo) = 0;
  // Whether the next readLine returns a line already taken in, without
  // waiting: input sent ahead (a pipe), for which nobody is watching the
  // screen, so that it need not be flushed before each line. False unless
  // the keyboard knows.
  virtual bool lineWaiting() const { return false; }
  // Waits for one key ("hit any key"), after discarding keys typed before.
  // Returns false at the end of input.
  virtual bool readKey() = 0;
};

struct DirectoryEntry {
  std::string name;
  bool isDirectory = false;
};

// What the directory listing shows: the path of the current directory, its
// entries (names beginning with "." left out, sorted by name) and the bytes
// free on its file system.
struct DirectoryContents {
  std::string path;
  std::vector<DirectoryEntry> entries;
  std::uint64_t freeBytes = 0;
};

struct LocalTime;

// Files, named as the operator typed them, relative to the current directory.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Reads the whole file into `bytes`.
  virtual IoStatus readFile(const std::string& name, std::string& bytes) = 0;
  // Replaces the file with `bytes` atomically: on failure the earlier file
  // of that name is as it was and no temporary file is left behind.
  virtual IoStatus replaceFile(const std::string& name, std::string_view bytes) = 0;
  // The same with the file's bytes in pieces, one after the other: a save
  // writes the parts it kept from the last one without joining them first.
  // Here they are joined for replaceFile ("Out of memory" when they cannot
  // be).
  virtual IoStatus replaceFileFromPieces(const std::string& name,
                                         std::span<const std::string_view> pieces);
  // Reads the current directory.
  virtual IoStatus listDirectory(DirectoryContents& contents) = 0;
  // The local time of the file's last change, to the second.
  virtual IoStatus lastChange(const std::string& name, LocalTime& when) = 0;
};

struct JournalStamp;

// Told the bytes of an earlier journal, whether it may be removed: every
// card in it is in a save that still exists.
using JournalMayGo = std::function<bool(std::string_view bytes)>;

// The card journal: the file in the tournament's directory that every
// confirmed card, setup, retrieve and save is appended to, and the journals
// of earlier runs kept beside it.
class Journal {
 public:
  virtual ~Journal() = default;
  // Makes `bytes` the whole of a new current journal, on the disk before it
  // returns; the journal that was current becomes the newest earlier one.
  // Earlier journals are kept up to a number; beyond it only one that
  // `mayGo` lets go is removed, so a journal with cards no save holds is
  // kept however many start. On failure the current journal is as it was.
  virtual IoStatus start(std::string_view bytes, const JournalMayGo& mayGo) = 0;
  // Appends `bytes` to the current journal, on the disk before it returns.
  // On failure the journal is cut back to what it held before, as far as
  // the system allows.
  virtual IoStatus append(std::string_view bytes) = 0;
  // Whether the journal this object appends to is still the one under the
  // current journal's name: false before a start, and once it has been
  // removed or replaced (by another file, a directory, a FIFO, a link).
  virtual bool isCurrent() = 0;
  // Reads journal `n` whole: 0 the current one, 1 the one before it, and
  // so on. "File not found" when there is no such journal.
  virtual IoStatus read(int n, std::string& bytes) = 0;
  // The highest n of an earlier journal there is (0 when there is none);
  // journals below it may be missing.
  virtual int lastEarlier() = 0;
  // Reads journal `n` a piece at a time, in order, handing each piece to
  // `take`, which returns false to stop the reading there; a journal of
  // any size costs no more memory than a piece. Errors as for read().
  virtual IoStatus readPieces(int n, const std::function<bool(std::string_view)>& take) {
    std::string bytes;
    IoStatus status = read(n, bytes);
    if (status.isOk()) take(bytes);
    return status;
  }
  // The stamp of journal `n` now; "File not found" when there is none.
  virtual IoStatus stamp(int n, JournalStamp& stamp) = 0;
};

// A moment of local time, already rounded to the whole second.
struct LocalTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;   // 0 to 23
  int minute = 0;
  int second = 0;
};

// Which state of a journal a reader saw: the file that holds it, its size
// and the moment of its last change. The same stamp twice means the same
// bytes, as far as a reader can tell without reading them.
struct JournalStamp {
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  std::int64_t size = 0;
  std::int64_t changedNanoseconds = 0;  // since the epoch
  LocalTime changed;                    // the same moment in local time
  // Whether the two stamps are of the same bytes: the same file, size and
  // moment of change (`changed` follows from the moment).
  bool sameAs(const JournalStamp& other) const {
    return device == other.device && file == other.file && size == other.size &&
           changedNanoseconds == other.changedNanoseconds;
  }
};

// The clock of the dates and times the program shows, prints and journals.
class Clock {
 public:
  virtual ~Clock() = default;
  // The local time now, to the whole second.
  virtual LocalTime now() = 0;
};

#endif  // CALLAWAY_IO_DEVICES_H_
