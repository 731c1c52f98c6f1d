// The built program meeting faults of the disk and the printer: a full
// disk and a directory it cannot write while saving, missing and damaged
// files at retrieve, a PRINTER.TXT that cannot be written, and a SIGTERM
// while it waits for input. After each, the earlier tournament file is as
// it was, the program goes on, and a later save writes the whole tournament.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "e2e/program_process.h"
#include "testing/screen_texts.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

void put(const fs::path& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// The `count` screen lines that follow the first line `line` of `out`.
Lines linesAfter(const std::string& out, const std::string& line, std::size_t count) {
  std::string marked = "\n" + line + "\n";
  std::size_t at = out.find(marked);
  if (at == std::string::npos) return {"(not shown: " + line + ")"};
  Lines lines;
  std::size_t start = at + marked.size();
  while (lines.size() < count && start <= out.size()) {
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    lines.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The file that saving SPRING OPEN writes before any card is typed.
std::string setupOnlyFile() {
  return "SPRING OPEN, 10 ,RIVERSIDE, 72 ," + parFields() + " 0 ,FINAL, 0 \r\n";
}

// An undisturbed run in `directory` that types `keys`, saves as `name` and
// ends; the bytes it saved.
std::string saveInUndisturbedRun(const std::string& directory, const Lines& keys,
                                 const std::string& name) {
  PipedRun run = runPiped({}, typedLines(concat({keys, {"4", name, "10"}})), directory);
  EXPECT_TRUE(exitedWith(run.status, 0)) << run.status;
  return fileBytes(fs::path(directory) / name);
}

// A later run that retrieves `from` and saves the tournament as `to`.
void retrieveAndSave(const std::string& directory, const std::string& from, const std::string& to) {
  PipedRun run = runPiped({}, typedLines({"5", from, "4", to, "10"}), directory);
  EXPECT_TRUE(exitedWith(run.status, 0)) << run.status;
}

TEST(FileFaultsTest, UndisturbedRunsWriteTheTournament) {
  WorkDirectory directory;
  EXPECT_EQ(setupOnlyFile(), saveInUndisturbedRun(directory.path(), springOpenSetupKeys(), "A"));
  EXPECT_EQ(springOpenFile(), saveInUndisturbedRun(directory.path(), springOpenKeys(), "B"));
}

// A small file system of its own, unmounted at the end.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& where) : path_(where) {
    fs::create_directory(path_);
    if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0) {
      mounted_ = true;
    } else {
      error_ = std::strerror(errno);
    }
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }
  const fs::path& path() const { return path_; }
  bool remount(unsigned long flags) {
    return ::mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | flags, "size=64k") == 0;
  }

 private:
  fs::path path_;
  bool mounted_ = false;
  std::string error_;
};

// Fills the disk up with a file of `name`: no further byte fits.
void fill(const fs::path& name) {
  std::ofstream out(name, std::ios::binary);
  std::string block(4096, 'x');
  for (int i = 0; i < 1024 && out.write(block.data(), block.size()); ++i) {
    out.flush();
  }
}

// A save from the menu on a disk that refuses it, then mended, then saved
// again under the same name.
TEST(FileFaultsTest, SaveOnAFullDiskOrAReadOnlyDirectoryKeepsTheEarlierFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  struct Case {
    const char* what;
    std::function<bool(SmallDisk&)> spoil;
    std::function<bool(SmallDisk&)> mend;
    std::string error;
    std::set<std::string> namesWhileSpoilt;
  } cases[] = {
      {"disk full",
       [](SmallDisk& disk) {
         fill(disk.path() / "FILLER");
         return true;
       },
       [](SmallDisk& disk) { return fs::remove(disk.path() / "FILLER"); },
       "Disk full",
       {".callaway.journal", ".callaway.journal.lock", "DAY1", "FILLER"}},
      {"read-only directory",
       [](SmallDisk& disk) { return disk.remount(MS_RDONLY); },
       [](SmallDisk& disk) { return disk.remount(0); },
       "Permission denied",
       // The lock's file cannot be made either: the program runs without.
       {".callaway.journal", "DAY1"}},
  };
  for (const Case& c : cases) {
    WorkDirectory directory;
    SmallDisk disk(fs::path(directory.path()) / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.error();
    const std::string day1 = (disk.path() / "DAY1").string();
    ASSERT_EQ(setupOnlyFile(), saveInUndisturbedRun(disk.path(), springOpenSetupKeys(), "DAY1"))
        << c.what;
    ASSERT_TRUE(c.spoil(disk)) << c.what;

    PipedProgram program(disk.path());
    ASSERT_TRUE(program.started()) << c.what;
    // The journal cannot be started either: its error in one line after
    // the setup and after each card.
    program.type(typedLines(concat({springOpenKeys(), {"4", "DAY1"}})));
    const std::string saveShown = kSavePrompt + "DAY1\n";
    ASSERT_TRUE(program.readUntilShown(saveShown)) << c.what << "\n" << program.out();
    ASSERT_TRUE(program.readUntilShown(kPressReturn, program.out().find(saveShown)))
        << c.what << "\n"
        << program.out();
    const std::string notWritten = "THE CARD JOURNAL CANNOT BE WRITTEN: " + c.error;
    EXPECT_EQ((Lines{notWritten}), linesAfter(program.out(), " 18   5", 1)) << c.what;
    EXPECT_EQ(4u, occurrences(program.out(), "\n" + notWritten + "\n")) << c.what;
    EXPECT_EQ((Lines{c.error, "", kPressReturn}),
              linesAfter(program.out(), kSavePrompt + "DAY1", 3))
        << c.what;
    EXPECT_EQ(setupOnlyFile(), fileBytes(day1)) << c.what;
    EXPECT_EQ(c.namesWhileSpoilt, namesIn(disk.path())) << c.what;

    // The operator makes room (or the disk writable) and saves again; the
    // save starts the run's journal with the whole tournament.
    ASSERT_TRUE(c.mend(disk)) << c.what;
    program.type(typedLines({"", "4", "DAY1", "10"}));
    EXPECT_TRUE(exitedWith(program.finish(), 0)) << c.what;
    EXPECT_EQ(springOpenFile(), fileBytes(day1)) << c.what;
    EXPECT_EQ((std::set<std::string>{".callaway.journal", ".callaway.journal.1", "DAY1"}),
              namesIn(disk.path()))
        << c.what;
  }
}

// The disk fills up after setup: the journal's error is shown in one line
// after the result of each card it could not take, from the first on, and
// entry goes on with the cards in memory; once there is room again a save
// writes them all and brings the journal up to date, so recover gives them
// too.
TEST(FileFaultsTest, AJournalOnAFullDiskIsSaidAtEveryCardAndEntryGoesOn) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  WorkDirectory directory;
  SmallDisk disk(fs::path(directory.path()) / "disk");
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.error();
  PipedProgram program(disk.path());
  ASSERT_TRUE(program.started());
  Lines keys = springOpenSetupKeys();
  keys[2] = "40";  // players: 50 slots
  program.type(typedLines(keys));
  ASSERT_TRUE(program.readUntilShown(" 18   5\n\f")) << program.out();
  ASSERT_TRUE(program.readUntilShown(kMenuPrompt, program.out().find(" 18   5\n\f")));
  fill(disk.path() / "FILLER");

  // Forty cards: more than the journal's last page holds. The backups at
  // 20 and 40 are refused with their own notice (an empty name).
  program.type(typedLines({"3", "1"}));
  keys.insert(keys.end(), {"3", "1"});
  std::size_t notices = 0;
  for (int p = 1; p <= 40; ++p) {
    Lines card = {"PLAYER " + std::to_string(p), "1", "Y"};
    for (int h = 1; h <= 18; ++h) card.push_back(std::to_string(3 + (p + h) % 4));
    card.push_back("Y");
    if (p % 20 == 0) card.push_back("");  // the backup's name: refused, a notice
    program.type(typedLines(card));
    keys.insert(keys.end(), card.begin(), card.end());
    std::string next = "PLAYER #  " + std::to_string(p + 1) + " IS ";
    std::size_t from = program.out().size();
    ASSERT_TRUE(program.readUntil([&] {
      return program.out().find(next, from) != std::string::npos ||
             program.out().find(kPressReturn, from) != std::string::npos;
    })) << p
        << "\n"
        << program.out();
    if (program.out().find(next, from) == std::string::npos) {
      ++notices;
      program.type("\n");
      keys.push_back("");
      ASSERT_TRUE(program.readUntilShown(next, from)) << p << "\n" << program.out();
    }
  }
  ASSERT_TRUE(fs::remove(disk.path() / "FILLER"));
  program.type(typedLines({"END", "4", "DAY1", "10"}));
  EXPECT_TRUE(exitedWith(program.finish(), 0));
  EXPECT_EQ(2u, notices);

  // From the first card the journal could not take, its line right after
  // each card's result, and nowhere else.
  const std::string notWritten = "THE CARD JOURNAL CANNOT BE WRITTEN: Disk full";
  Lines lines;
  for (std::size_t at = 0; at <= program.out().size();) {
    std::size_t end = program.out().find('\n', at);
    if (end == std::string::npos) end = program.out().size();
    lines.push_back(program.out().substr(at, end - at));
    at = end + 1;
  }
  auto first = std::find(lines.begin(), lines.end(), notWritten);
  ASSERT_NE(lines.end(), first) << program.out();
  std::size_t results = 0;
  for (auto at = first - 1; at != lines.end(); ++at) {
    if (!at->starts_with(std::string(49, ' ') + "HANDICAP")) continue;
    ++results;
    ASSERT_NE(lines.end(), at + 1);
    EXPECT_EQ(notWritten, *(at + 1)) << "after " << *at;
  }
  EXPECT_EQ(results, static_cast<std::size_t>(std::count(lines.begin(), lines.end(), notWritten)));
  EXPECT_LE(1u, results);

  ScriptedSession expected;
  expected.keyboard.type(concat({keys, {"END", "4", "DAY1"}}));
  expected.run();
  EXPECT_EQ(expected.files.files["DAY1"], fileBytes(disk.path() / "DAY1"));
  PipedRun recovered = runPiped({"recover", "OUT"}, "", disk.path());
  EXPECT_TRUE(exitedWith(recovered.status, 0)) << recovered.err;
  EXPECT_EQ(expected.files.files["DAY1"], fileBytes(disk.path() / "OUT"));
}

// Retrieving a file that cannot be read shows why and keeps the tournament
// retrieved before it, which a save then writes whole.
TEST(FileFaultsTest, RetrieveOfAMissingOrDamagedFileKeepsTheTournament) {
  const std::string good = springOpenFile();
  std::string random(2000, '\0');
  std::mt19937 generator(7);
  for (char& byte : random) byte = static_cast<char>(generator() & 0xff);
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // nullopt: no such file
    std::string error;
  } cases[] = {
      {"missing file", std::nullopt, "File not found"},
      {"empty file", "", "Input past end of file"},
      {"cut inside the header", good.substr(0, 20), "Input past end of file"},
      {"cut inside a record's scores", good.substr(0, good.find("BOB KING") + 30),
       "Input past end of file"},
      {"random bytes", random, "Input past end of file"},
  };
  for (const Case& c : cases) {
    WorkDirectory directory;
    fs::path dir = directory.path();
    put(dir / "DAY1", good);
    if (c.bytes) put(dir / "BAD", *c.bytes);
    std::set<std::string> before = namesIn(dir);

    PipedRun run = runPiped({}, typedLines({"5", "DAY1", "5", "BAD", "", "4", "LATER", "10"}),
                            directory.path());

    EXPECT_TRUE(exitedWith(run.status, 0)) << c.what << ": " << run.status;
    // The menu after it still shows the tournament retrieved first.
    EXPECT_EQ(
        (Lines{c.error, "", kPressReturn, "\fSPRING OPEN AT RIVERSIDE WITH  10 PLAYERS MAXIMUM"}),
        linesAfter(run.out, kRetrievePrompt + "BAD", 4))
        << c.what;
    EXPECT_EQ(good, fileBytes(dir / "DAY1")) << c.what;
    if (c.bytes) {
      EXPECT_EQ(*c.bytes, fileBytes(dir / "BAD")) << c.what;
    }
    EXPECT_EQ(good, fileBytes(dir / "LATER")) << c.what;
    before.insert({"LATER", ".callaway.journal"});
    EXPECT_EQ(before, namesIn(dir)) << c.what;
  }
}

// Choices 7 and 8 with a PRINTER.TXT that cannot be written show the error
// and return to the menu; nothing is lost.
TEST(FileFaultsTest, APrinterFileThatCannotBeWrittenLosesNothing) {
  struct Case {
    const char* what;
    Lines keys;
    std::string after;  // the screen line before the error
    std::string error;  // the error line (the listing has cleared the screen)
  } cases[] = {
      {"listing on the printer",
       {"7", "1,10"},
       "ENTER FIRST AND LAST PLAYER NUMBER YOU WISH TO SEE:   1,10",
       "\fPath/File access error"},
      {"final report", {"8"}, kMenuPrompt + "8", "Path/File access error"},
  };
  for (const Case& c : cases) {
    WorkDirectory directory;
    fs::path dir = directory.path();
    put(dir / "DAY1", springOpenFile());
    fs::create_directory(dir / "PRINTER.TXT");

    PipedRun run =
        runPiped({}, typedLines(concat({{"5", "DAY1"}, c.keys, {"", "4", "LATER", "10"}})),
                 directory.path());

    EXPECT_TRUE(exitedWith(run.status, 0)) << c.what << ": " << run.status;
    EXPECT_EQ((Lines{c.error, "", kPressReturn}), linesAfter(run.out, c.after, 3)) << c.what;
    EXPECT_TRUE(fs::is_directory(dir / "PRINTER.TXT")) << c.what;
    EXPECT_TRUE(fs::is_empty(dir / "PRINTER.TXT")) << c.what;
    EXPECT_EQ(springOpenFile(), fileBytes(dir / "DAY1")) << c.what;
    EXPECT_EQ(springOpenFile(), fileBytes(dir / "LATER")) << c.what;
  }
}

// A SIGTERM while the program waits for input ends it at once; what was
// saved before is whole on disk and nothing half-written is left behind.
TEST(FileFaultsTest, SigtermWhileWaitingForInputLeavesTheSavedFilesWhole) {
  struct Case {
    const char* what;
    Lines keys;
    std::string waitingAt;  // shown after the save once all keys are answered
  } cases[] = {
      {"at the menu after a save", concat({springOpenKeys(), {"4", "DAY2"}}), kMenuPrompt},
      {"in the middle of score entry", concat({springOpenKeys(), {"4", "DAY2", "3", "6"}}),
       "PLAYER #  6 IS FINAL\nENTER PLAYER`S NAME ('END' TO STOP, 'NO' = NO CHANGE) "},
  };
  for (const Case& c : cases) {
    WorkDirectory directory;
    fs::path dir = directory.path();
    ASSERT_EQ(setupOnlyFile(),
              saveInUndisturbedRun(directory.path(), springOpenSetupKeys(), "DAY1"));

    PipedProgram program(directory.path());
    ASSERT_TRUE(program.started()) << c.what;
    program.type(typedLines(c.keys));
    const std::string save = kSavePrompt + "DAY2\n";
    ASSERT_TRUE(program.readUntilShown(save)) << c.what << "\n" << program.out();
    ASSERT_TRUE(program.readUntilShown(c.waitingAt, program.out().find(save))) << c.what << "\n"
                                                                               << program.out();
    ASSERT_EQ(0, ::kill(program.pid(), SIGTERM)) << c.what;
    int status = program.finish();
    ASSERT_TRUE(WIFSIGNALED(status)) << c.what << ": " << status;
    EXPECT_EQ(SIGTERM, WTERMSIG(status)) << c.what;

    EXPECT_EQ(setupOnlyFile(), fileBytes(dir / "DAY1")) << c.what;
    EXPECT_EQ(springOpenFile(), fileBytes(dir / "DAY2")) << c.what;
    // The lock's file stays after the signal; it holds no lock.
    EXPECT_EQ((std::set<std::string>{".callaway.journal", ".callaway.journal.1",
                                     ".callaway.journal.lock", "DAY1", "DAY2"}),
              namesIn(dir))
        << c.what;
    retrieveAndSave(directory.path(), "DAY2", "LATER");
    EXPECT_EQ(springOpenFile(), fileBytes(dir / "LATER")) << c.what;
  }
}

}  // namespace
