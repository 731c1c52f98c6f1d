#include "platform/posix_file_system.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs each test in a new directory of its own, made the current one.
class PosixFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "callaway-fs-XXXXXX").string();
    ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
    directory_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(directory_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    if (!mounted_.empty()) ::umount2(mounted_.c_str(), MNT_DETACH);
    fs::remove_all(directory_);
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
      names.insert(fs::relative(entry.path(), directory_).string());
    }
    return names;
  }

  PosixFileSystem files_;
  fs::path directory_;
  fs::path previous_;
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
      {"NOFILE.CSV", "File not found"},
      {"MISSING/DAY1.CSV", "Path not found"},
      {"SUBDIR", "Path/File access error"},
      {"FIFO", "Path/File access error"},
      {"/dev/zero", "Path/File access error"},
      {"", "File not found"},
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
