#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "testing/entered_directory.h"
#include "testing/work_directory.h"

namespace {

namespace fs = std::filesystem;

// Runs each test in a new directory of its own, made the current one.
class PosixFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(work_.path().empty());
    directory_ = work_.path();
  }
  void TearDown() override {
    if (!mounted_.empty()) ::umount2(mounted_.c_str(), MNT_DETACH);
  }

  static void put(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every name under the directory, the hidden ones included.
  std::set<std::string> allNames() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(directory_)) {
      names.insert(entry.path().lexically_relative(directory_).string());
    }
    return names;
  }

  PosixFileSystem files_;
  WorkDirectory work_;
  EnteredDirectory entered_{work_.path()};
  fs::path directory_;
  std::string mounted_;
};

TEST_F(PosixFileSystemTest, ReplaceWritesTheBytesAndLeavesNoTemporaryFile) {
  const std::string first = "\"OPEN\",\"HILLS\", 72 \r\n";
  const std::string second = std::string("\"FINAL\"\r\n\x1a", 10);
  ASSERT_TRUE(files_.replaceFile("DAY1.CSV", first).isOk());
  EXPECT_EQ(first, contents("DAY1.CSV"));
  ASSERT_TRUE(files_.replaceFile("DAY1.CSV", second).isOk());
  EXPECT_EQ(second, contents("DAY1.CSV"));
  ASSERT_TRUE(files_.replaceFile("EMPTY", "").isOk());
  EXPECT_EQ("", contents("EMPTY"));
  EXPECT_EQ((std::set<std::string>{"DAY1.CSV", "EMPTY"}), allNames());

  std::string bytes;
  ASSERT_TRUE(files_.readFile("DAY1.CSV", bytes).isOk());
  EXPECT_EQ(second, bytes);
}

// A file given in pieces is their bytes one after the other, put in place
// the same way; and a disk too small for them leaves the old file.
TEST_F(PosixFileSystemTest, ReplaceFromPiecesWritesThemInOrder) {
  std::string_view pieces[] = {"T, 10 ,C,", "", " 1 ,A\r\n", " 0 ,FINAL, 0 \r\n"};
  ASSERT_TRUE(files_.replaceFileFromPieces("DAY1", pieces).isOk());
  EXPECT_EQ("T, 10 ,C, 1 ,A\r\n 0 ,FINAL, 0 \r\n", contents("DAY1"));
  ASSERT_TRUE(files_.replaceFileFromPieces("DAY1", {}).isOk());
  EXPECT_EQ("", contents("DAY1"));
  EXPECT_EQ((std::set<std::string>{"DAY1"}), allNames());
  std::string_view refused[] = {"x"};
  EXPECT_EQ("Path/File access error", files_.replaceFileFromPieces(".", refused).text());
}

TEST_F(PosixFileSystemTest, ReplaceGivesUsualPermissionsAndKeepsThoseOfTheOldFile) {
  mode_t mask = ::umask(022);
  ASSERT_TRUE(files_.replaceFile("NEW.CSV", "1").isOk());
  ::chmod(".", 0755);
  put("OLD.CSV", "old");
  ::chmod("OLD.CSV", 0600);
  ASSERT_TRUE(files_.replaceFile("OLD.CSV", "new").isOk());
  ::umask(mask);
  struct stat info;
  ASSERT_EQ(0, ::stat("NEW.CSV", &info));
  EXPECT_EQ(0644u, info.st_mode & 07777);
  ASSERT_EQ(0, ::stat("OLD.CSV", &info));
  EXPECT_EQ(0600u, info.st_mode & 07777);
}

TEST_F(PosixFileSystemTest, AFailedReplaceLeavesEverythingAsItWas) {
  fs::create_directory("SUBDIR");
  put("SUBDIR/DAY1.CSV", "in the directory");
  put("DAY1.CSV", "old");
  ASSERT_EQ(0, ::mkfifo("PIPE", 0644));
  fs::create_symlink("PIPE", "LINK");
  struct Case {
    std::string name;
    std::string error;
  } cases[] = {
      {"MISSING/DAY1.CSV", "Path not found"},
      {"DAY1.CSV/X", "Path not found"},  // a file used as a directory
      {"SUBDIR", "Path/File access error"},
      {"SUBDIR/", "Path/File access error"},
      {"", "Bad file name or number"},
      // Not replaced by a plain file: a FIFO, and a link that leads to one
      // (as /dev/stdout leads to a pipe or a terminal).
      {"PIPE", "Path/File access error"},
      {"LINK", "Path/File access error"},
  };
  std::set<std::string> before = allNames();
  for (const Case& c : cases) {
    EXPECT_EQ(c.error, files_.replaceFile(c.name, "new bytes").text()) << c.name;
    EXPECT_EQ(before, allNames()) << c.name;
    EXPECT_EQ("old", contents("DAY1.CSV")) << c.name;
    EXPECT_EQ("in the directory", contents("SUBDIR/DAY1.CSV")) << c.name;
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status("PIPE")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("LINK")));
}

// A save through a link writes the file the link names, in that file's
// own directory (so a backup routed elsewhere reaches it); the link stays.
TEST_F(PosixFileSystemTest, ReplaceThroughALinkWritesTheFileItNames) {
  fs::create_directory("BACKUP");
  struct Case {
    const char* what;
    std::string name;    // saved as
    std::string target;  // the file that gets the bytes
  } cases[] = {
      {"a link to a file", "LINK", "TARGET"},
      {"a link into another directory", "AWAY", "BACKUP/DAY1.CSV"},
      {"a link to a link", "LINK2", "TARGET"},
      {"a link to a file not there yet", "DANGLING", "BACKUP/NEW.CSV"},
      {"a link inside a directory named in the path", "BACKUP/BACK", "TARGET"},
  };
  put("TARGET", "old");
  put("BACKUP/DAY1.CSV", "old");
  ::chmod("TARGET", 0600);
  fs::create_symlink("TARGET", "LINK");
  fs::create_symlink("BACKUP/DAY1.CSV", "AWAY");
  fs::create_symlink("LINK", "LINK2");
  fs::create_symlink("BACKUP/NEW.CSV", "DANGLING");
  fs::create_symlink("../TARGET", "BACKUP/BACK");
  for (const Case& c : cases) {
    std::string bytes = std::string("saved as ") + c.name;
    ASSERT_TRUE(files_.replaceFile(c.name, bytes).isOk()) << c.what;
    EXPECT_EQ(bytes, contents(c.target)) << c.what;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c.name))) << c.what;
  }
  struct stat info;
  ASSERT_EQ(0, ::stat("TARGET", &info));
  EXPECT_EQ(0600u, info.st_mode & 07777);  // the file's own permissions
  EXPECT_EQ((std::set<std::string>{"AWAY", "BACKUP", "BACKUP/BACK", "BACKUP/DAY1.CSV",
                                   "BACKUP/NEW.CSV", "DANGLING", "LINK", "LINK2", "TARGET"}),
            allNames());
}

// A name that is not a plain file (a FIFO, a socket, a device, a directory,
// or a link to one) is refused before anything is written, and stays what
// it was: a save must never turn a device into a file.
TEST_F(PosixFileSystemTest, ReplaceRefusesWhatIsNotAPlainFile) {
  ASSERT_EQ(0, ::mkfifo("FIFO", 0600));
  int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_LE(0, listener);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, "SOCKET");
  ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address));
  fs::create_directory("SUBDIR");
  fs::create_symlink("/dev/null", "NULL");
  fs::create_symlink("SUBDIR", "TO_DIR");
  fs::create_symlink("FIFO", "TO_FIFO");
  fs::create_symlink("LOOP", "LOOP");
  struct Case {
    std::string name;
    std::string error;
  } cases[] = {
      {"FIFO", "Path/File access error"},    {"SOCKET", "Path/File access error"},
      {"NULL", "Path/File access error"},    {"TO_DIR", "Path/File access error"},
      {"TO_FIFO", "Path/File access error"}, {"LOOP", "Path not found"},
  };
  std::set<std::string> before = allNames();
  for (const Case& c : cases) {
    EXPECT_EQ(c.error, files_.replaceFile(c.name, "new bytes").text()) << c.name;
    EXPECT_EQ(before, allNames()) << c.name;
  }
  EXPECT_TRUE(fs::is_fifo("FIFO"));
  EXPECT_TRUE(fs::is_socket("SOCKET"));
  EXPECT_TRUE(fs::is_character_file("NULL"));
  EXPECT_TRUE(fs::is_directory("TO_DIR"));
  ::close(listener);
}

// A save never replaces a card journal, by its name or through a link: the
// program appends to the journal it opened, and would go on appending to
// a file no longer in the directory.
TEST_F(PosixFileSystemTest, ReplaceRefusesTheCardJournals) {
  fs::create_directory("SUBDIR");
  for (const char* journal :
       {".callaway.journal", ".callaway.journal.2", "SUBDIR/.callaway.journal"}) {
    put(journal, "CALLAWAY JOURNAL 1\r\n");
  }
  fs::create_symlink(".callaway.journal", "TO_JOURNAL");
  fs::create_symlink(".callaway.journal", "SUBDIR/BACK");
  fs::create_symlink("SUBDIR/BACK", "TWICE");
  for (const char* name :
       {".callaway.journal", "./.callaway.journal", ".callaway.journal.2", ".callaway.journal.new",
        "SUBDIR/.callaway.journal", "TO_JOURNAL", "TWICE"}) {
    std::set<std::string> before = allNames();
    EXPECT_EQ("Path/File access error", files_.replaceFile(name, "new bytes").text()) << name;
    EXPECT_EQ(before, allNames()) << name;
  }
  EXPECT_EQ("CALLAWAY JOURNAL 1\r\n", contents(".callaway.journal"));
  EXPECT_EQ("CALLAWAY JOURNAL 1\r\n", contents("SUBDIR/.callaway.journal"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("TO_JOURNAL")));
}

// The temporary file of a save that was killed is removed by the next save
// in its directory once no running program can still be writing it: its
// name holds the process id, and that process is gone. Nothing else is
// touched: not a save under way, not an older or foreign name.
TEST_F(PosixFileSystemTest, ASaveRemovesTheLeftoversOfKilledSaves) {
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_LT(0, gone);
  ASSERT_EQ(gone, ::waitpid(gone, nullptr, 0));
  std::string dead = std::to_string(gone);
  std::string alive = std::to_string(::getpid());
  fs::create_directory("BACKUP");
  for (const std::string& name :
       {".callaway-save-" + dead + "-a1B2c3", ".callaway-save-" + dead + "-zzzzzz",
        "BACKUP/.callaway-save-" + dead + "-q9Q9q9", ".callaway-save-" + alive + "-a1B2c3",
        ".callaway-save-" + dead + "-locked", std::string(".callaway-save-a1B2c3"),
        ".callaway-save-" + dead + "-abc", ".callaway-save-" + dead + "-a1B2c3.bak",
        ".callaway-save-x" + dead + "-a1B2c3", ".other-" + dead + "-a1B2c3"}) {
    put(name, "partial");
  }
  fs::create_directory(".callaway-save-" + dead + "-adir00");
  fs::create_symlink("BACKUP", ".callaway-save-" + dead + "-alink0");
  // A save under way in another process holds its file locked.
  int held = ::open((".callaway-save-" + dead + "-locked").c_str(), O_RDONLY);
  ASSERT_LE(0, held);
  ASSERT_EQ(0, ::flock(held, LOCK_EX));
  pid_t locker = ::fork();
  if (locker == 0) {
    ::pause();
    ::_exit(0);
  }
  ::close(held);  // the child holds the lock now

  ASSERT_TRUE(files_.replaceFile("DAY1.CSV", "new").isOk());
  ::kill(locker, SIGKILL);
  ::waitpid(locker, nullptr, 0);

  EXPECT_EQ((std::set<std::string>{
                ".callaway-save-" + alive + "-a1B2c3", ".callaway-save-" + dead + "-locked",
                ".callaway-save-a1B2c3", ".callaway-save-" + dead + "-abc",
                ".callaway-save-" + dead + "-a1B2c3.bak", ".callaway-save-x" + dead + "-a1B2c3",
                ".other-" + dead + "-a1B2c3", ".callaway-save-" + dead + "-adir00",
                ".callaway-save-" + dead + "-alink0", "BACKUP",
                "BACKUP/.callaway-save-" + dead + "-q9Q9q9", "DAY1.CSV"}),
            allNames());
  // The save in BACKUP clears that directory's leftover.
  ASSERT_TRUE(files_.replaceFile("BACKUP/DAY1.CSV", "new").isOk());
  EXPECT_FALSE(fs::exists("BACKUP/.callaway-save-" + dead + "-q9Q9q9"));
  // A directory is read once a run: a leftover that turns up later waits
  // for the next run's first save there.
  put(".callaway-save-" + dead + "-later0", "partial");
  ASSERT_TRUE(files_.replaceFile("DAY1.CSV", "again").isOk());
  EXPECT_TRUE(fs::exists(".callaway-save-" + dead + "-later0"));
  PosixFileSystem nextRun;
  ASSERT_TRUE(nextRun.replaceFile("DAY1.CSV", "next").isOk());
  EXPECT_FALSE(fs::exists(".callaway-save-" + dead + "-later0"));
}

TEST_F(PosixFileSystemTest, ADiskTooSmallIsDiskFullAndKeepsTheOldFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  fs::create_directory("small");
  if (::mount("tmpfs", "small", "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
  }
  mounted_ = (directory_ / "small").string();
  put("small/DAY1.CSV", "old");
  EXPECT_EQ("Disk full", files_.replaceFile("small/DAY1.CSV", std::string(1 << 20, 'x')).text());
  EXPECT_EQ("old", contents("small/DAY1.CSV"));
  const std::string half(1 << 19, 'y');
  std::string_view pieces[] = {half, half};
  EXPECT_EQ("Disk full", files_.replaceFileFromPieces("small/DAY1.CSV", pieces).text());
  EXPECT_EQ("old", contents("small/DAY1.CSV"));
  EXPECT_EQ((std::set<std::string>{"DAY1.CSV"}), [&] {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator("small")) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }());
  // A write that fits goes through on the same small disk.
  EXPECT_TRUE(files_.replaceFile("small/DAY1.CSV", "new").isOk());
  EXPECT_EQ("new", contents("small/DAY1.CSV"));
}

TEST_F(PosixFileSystemTest, ARenameThatFailsRemovesTheTemporaryFile) {
  // A file with another mounted over it cannot be renamed over (EBUSY),
  // which is found only after the new bytes are written.
  if (::geteuid() != 0) GTEST_SKIP() << "a bind mount needs root";
  put("OTHER", "other");
  put("BUSY.CSV", "old");
  if (::mount("OTHER", "BUSY.CSV", nullptr, MS_BIND, nullptr) != 0) {
    GTEST_SKIP() << "cannot bind-mount a file here: " << std::strerror(errno);
  }
  mounted_ = (directory_ / "BUSY.CSV").string();
  std::set<std::string> before = allNames();
  EXPECT_EQ("Path/File access error", files_.replaceFile("BUSY.CSV", "new").text());
  EXPECT_EQ(before, allNames());
  EXPECT_EQ("other", contents("BUSY.CSV"));
}

TEST_F(PosixFileSystemTest, ReadErrorsNameWhatIsMissing) {
  fs::create_directory("SUBDIR");
  // Not plain files: a FIFO would hang the open, a device never ends.
  ASSERT_EQ(0, ::mkfifo("FIFO", 0600));
  struct Case {
    std::string name;
    std::string error;
  } cases[] = {
      {"NOFILE.CSV", "File not found"},        {"MISSING/DAY1.CSV", "Path not found"},
      {"SUBDIR", "Path/File access error"},    {"FIFO", "Path/File access error"},
      {"/dev/zero", "Path/File access error"}, {"", "File not found"},
  };
  for (const Case& c : cases) {
    std::string bytes = "untouched";
    EXPECT_EQ(c.error, files_.readFile(c.name, bytes).text()) << c.name;
    EXPECT_EQ("untouched", bytes) << c.name;
  }
}

TEST_F(PosixFileSystemTest, ListingIsSortedWithoutHiddenNamesAndMarksDirectories) {
  for (const char* name : {"b.csv", "DAY1.CSV", ".hidden", "A.CSV", "a long name.text"}) {
    put(name, "x");
  }
  fs::create_directory("zdir");
  fs::create_directory(".git");
  fs::create_symlink("zdir", "LINK");
  struct statvfs space;
  ASSERT_EQ(0, ::statvfs(".", &space));
  std::uint64_t freeBefore = std::uint64_t(space.f_bavail) * space.f_frsize;

  DirectoryContents listing;
  ASSERT_TRUE(files_.listDirectory(listing).isOk());

  ASSERT_EQ(0, ::statvfs(".", &space));
  std::uint64_t freeAfter = std::uint64_t(space.f_bavail) * space.f_frsize;
  char real[PATH_MAX];
  ASSERT_NE(nullptr, ::realpath(directory_.c_str(), real));
  EXPECT_EQ(std::string(real), listing.path);
  std::vector<std::pair<std::string, bool>> entries;
  for (const DirectoryEntry& entry : listing.entries) {
    entries.emplace_back(entry.name, entry.isDirectory);
  }
  EXPECT_EQ((std::vector<std::pair<std::string, bool>>{{"A.CSV", false},
                                                       {"DAY1.CSV", false},
                                                       {"LINK", true},
                                                       {"a long name.text", false},
                                                       {"b.csv", false},
                                                       {"zdir", true}}),
            entries);
  EXPECT_GT(listing.freeBytes, 0u);
  EXPECT_LE(std::min(freeBefore, freeAfter), listing.freeBytes);
  EXPECT_GE(std::max(freeBefore, freeAfter), listing.freeBytes);
}

}  // namespace

TEST_F(PosixFileSystemTest, LastChangeIsTheModificationTimeInLocalTime) {
  put("DAY1", "x");
  // 24 December 2026, 18:45:30 local time, whatever the zone.
  std::tm parts{};
  parts.tm_year = 2026 - 1900;
  parts.tm_mon = 11;
  parts.tm_mday = 24;
  parts.tm_hour = 18;
  parts.tm_min = 45;
  parts.tm_sec = 30;
  parts.tm_isdst = -1;
  struct timespec times[2] = {{::mktime(&parts), 0}, {::mktime(&parts), 0}};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, "DAY1", times, 0));

  LocalTime when;
  ASSERT_TRUE(files_.lastChange("DAY1", when).isOk());
  EXPECT_EQ(2026, when.year);
  EXPECT_EQ(12, when.month);
  EXPECT_EQ(24, when.day);
  EXPECT_EQ(18, when.hour);
  EXPECT_EQ(45, when.minute);
  EXPECT_EQ(30, when.second);

  EXPECT_EQ("File not found", files_.lastChange("MISSING", when).text());
  EXPECT_EQ("Path not found", files_.lastChange("nowhere/DAY1", when).text());
}
