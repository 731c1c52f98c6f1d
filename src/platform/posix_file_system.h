// The file system on the real machine: files named as typed, relative to
// the current directory, and the listing of the current directory.
#ifndef CALLAWAY_PLATFORM_POSIX_FILE_SYSTEM_H_
#define CALLAWAY_PLATFORM_POSIX_FILE_SYSTEM_H_

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "io/devices.h"

class PosixFileSystem : public FileSystem {
 public:
  // Reads the whole file. A missing file is "File not found", a missing
  // directory in the name "Path not found", a directory "Path/File access
  // error", a file the memory cannot hold "Out of memory".
  IoStatus readFile(const std::string& name, std::string& bytes) override;
  // Writes the bytes to a new file in the target's directory whose name
  // begins with "." (so listings never show it), flushes it to disk and
  // renames it over `name`. On any failure the temporary file is removed
  // and the earlier file of that name is left as it was. A new file gets
  // the usual permissions (0666 less the umask), a replaced one keeps its
  // own. When `name` is a symbolic link, the file it names is replaced
  // that way, in its own directory, and the link stays; a name that is
  // (or leads to) a device, a FIFO, a socket or a directory is refused
  // with "Path/File access error" and left alone, as is a card journal
  // (a name, or a link's target, beginning with ".callaway.journal"; see
  // posix_journal.h). The first save of the run in a directory first
  // removes from it the temporary files of saves that were killed
  // (save_leftovers.h): those of this program's own saves it removes as
  // they fail, and no other program saves in the day's directory while it
  // runs, so the later saves need not read the directory again (a backup
  // at every twentieth card would read it as often as there are backups).
  IoStatus replaceFile(const std::string& name, std::string_view bytes) override;
  // The same, the pieces written with writev, never joined in memory.
  IoStatus replaceFileFromPieces(const std::string& name,
                                 std::span<const std::string_view> pieces) override;
  // The absolute path of the current directory, its entries sorted by name
  // without the names that begin with ".", and the bytes free for the user
  // on its file system.
  IoStatus listDirectory(DirectoryContents& contents) override;
  // The file's modification time in the local time zone; a missing file is
  // "File not found".
  IoStatus lastChange(const std::string& name, LocalTime& when) override;

 private:
  // The directories whose leftovers have been removed in this run.
  std::set<std::string> cleared_;
};

#endif  // CALLAWAY_PLATFORM_POSIX_FILE_SYSTEM_H_
