// The built program meeting special files in the day's directory: a FIFO
// named PRINTER.TXT, and save names that are a FIFO, a link to a device or
// a link to a file elsewhere. Nothing hangs, no device or FIFO is replaced,
// and a backup through a link reaches the file the link names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/program_process.h"
#include "testing/screen_texts.h"
#include "testing/tournament_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kError = "Path/File access error\n\n" + kPressReturn;

TEST(SpecialFilesTest, FifosAndDevicesAreRefusedAndLinksLeadToTheirFiles) {
  WorkDirectory directory;
  fs::path dir = directory.path();
  std::ofstream(dir / "DAY1", std::ios::binary) << springOpenFile();
  ASSERT_EQ(0, ::mkfifo((dir / "PRINTER.TXT").c_str(), 0644));
  ASSERT_EQ(0, ::mkfifo((dir / "FIFO").c_str(), 0644));
  fs::create_symlink("/dev/null", dir / "NULL");
  fs::create_directory(dir / "BACKUP");
  fs::create_symlink("BACKUP/DAY1.BAK", dir / "LINK");

  PipedRun run = runPiped({},
                          typedLines({"5", "DAY1", "7", "1,10", "", "8", "", "4", "FIFO", "", "4",
                                      "NULL", "", "4", "LINK", "10"}),
                          directory.path());

  ASSERT_TRUE(exitedWith(run.status, 0)) << run.status << "\n" << run.out;
  EXPECT_NE(
      std::string::npos,
      run.out.find("ENTER FIRST AND LAST PLAYER NUMBER YOU WISH TO SEE:   1,10\n\f" + kError));
  EXPECT_NE(std::string::npos, run.out.find(kMenuPrompt + "8\n" + kError));
  EXPECT_NE(std::string::npos, run.out.find(kSavePrompt + "FIFO\n" + kError));
  EXPECT_NE(std::string::npos, run.out.find(kSavePrompt + "NULL\n" + kError));
  EXPECT_TRUE(fs::is_fifo(dir / "PRINTER.TXT"));
  EXPECT_TRUE(fs::is_fifo(dir / "FIFO"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "NULL")));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "LINK")));
  EXPECT_EQ(springOpenFile(), fileBytes(dir / "BACKUP" / "DAY1.BAK"));
  EXPECT_EQ((std::set<std::string>{"DAY1.BAK"}), namesIn(dir / "BACKUP"));
  EXPECT_EQ((std::set<std::string>{".callaway.journal", "BACKUP", "DAY1", "FIFO", "LINK", "NULL",
                                   "PRINTER.TXT"}),
            namesIn(dir));
}

}  // namespace
