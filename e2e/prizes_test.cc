// `callaway prizes` as the built program runs it, on a prize-giving of 30
// cards worked out by hand (e2e/testdata/prizes: DAY, its PRIZES.toml and
// the list prizes.txt). Its terms make every rule count: ALAN ASH wins
// the best net and the first men's place and takes the best net, so BRIAN
// BELL moves up; ties settled by countback at each of its four steps
// (hole 18 for the best net, back 9 and last 6 among the men, last 3 among
// the ladies) and one by the lower handicap (best gross); the guests share
// their first place, which skips the second, and their third, the last;
// the NR card of IAN IDLE, lowest by net and gross, wins no place but takes
// a side prize; a side prize to a number with no card is refused; four
// twos on three cards split a pool of 45.50 to the cent.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/program_process.h"

namespace {

namespace fs = std::filesystem;

std::string testdata(const std::string& name) {
  return fileBytes((fs::path(CALLAWAY_SOURCE_DIR) / "e2e/testdata/prizes" / name).string());
}

void put(const fs::path& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

class PrizesProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    put(fs::path(directory_.path()) / "DAY", testdata("DAY"));
    put(fs::path(directory_.path()) / "PRIZES.toml", testdata("PRIZES.toml"));
  }
  PipedRun run(const std::vector<std::string>& arguments) {
    return runPiped(arguments, "", directory_.path());
  }
  std::string inDirectory(const std::string& name) const {
    return fileBytes(directory_.path() + "/" + name);
  }

  WorkDirectory directory_;
};

TEST_F(PrizesProcessTest, TheHandWorkedPrizeGivingWhole) {
  std::string expected = testdata("prizes.txt");
  ASSERT_FALSE(expected.empty());
  PipedRun result = run({"prizes", "DAY"});
  EXPECT_EQ(expected, result.out);
  // The list is given; the side prize that cannot be is named with its
  // line, and the status says the list is not yet final.
  EXPECT_EQ("PRIZES.toml:40: side prize LONGEST DRIVE: no card for player 99\n", result.err);
  EXPECT_TRUE(exitedWith(result.status, 1));
  // Never changes its input; the terms named on the command line are the
  // same terms.
  EXPECT_EQ(testdata("DAY"), inDirectory("DAY"));
  fs::rename(fs::path(directory_.path()) / "PRIZES.toml", fs::path(directory_.path()) / "CLUB");
  EXPECT_EQ(expected, run({"prizes", "DAY", "--terms", "CLUB"}).out);
}

TEST_F(PrizesProcessTest, PrintAppendsTheListWithPrinterLineEnds) {
  PipedRun result = run({"prizes", "DAY", "--print"});
  EXPECT_TRUE(exitedWith(result.status, 1));
  std::string printed;
  for (char c : testdata("prizes.txt")) {
    if (c == '\n') printed += '\r';
    printed += c;
  }
  EXPECT_EQ(printed, inDirectory("PRINTER.TXT"));
}

TEST_F(PrizesProcessTest, WithoutATermsFileTheFirstThreeOfEachClassByNet) {
  fs::remove(fs::path(directory_.path()) / "PRIZES.toml");
  PipedRun result = run({"prizes", "DAY"});
  EXPECT_TRUE(exitedWith(result.status, 0)) << result.err;
  EXPECT_EQ("", result.err);
  std::string out = result.out;
  // No side prizes or twos, one prize per player and countback: ALAN ASH
  // first of the men, the guests' classes each their own.
  EXPECT_EQ(0u, out.find("PRIZE DAY AT RIVERSIDE, 30 CARDS\nPRIZE LIST, ONE PRIZE PER PLAYER\n\n"
                         "MENS MEMBER\nBY NET, CLASS 1, 3 PLACES, TIES ON COUNTBACK\n"
                         "1ST        1  ALAN ASH             MENS MEMBER      NET 66\n"
                         "2ND        2  BRIAN BELL           MENS MEMBER      NET 68\n"
                         "    ON COUNTBACK: BACK 9 32 AGAINST 34\n"
                         "3RD        3  COLIN CROW           MENS MEMBER      NET 68\n\n"
                         "MENS GUEST\n"))
      << out;
  EXPECT_NE(std::string::npos,
            out.find("LADIES GUEST\nBY NET, CLASS 4, 3 PLACES, TIES ON COUNTBACK\n"
                     "1ST       41  QUEENIE QUAY         LADIES GUEST     NET 69\n"))
      << out;
  EXPECT_EQ(std::string::npos, out.find("SIDE PRIZES"));
  EXPECT_EQ(std::string::npos, out.find("TWOS"));
}

TEST_F(PrizesProcessTest, BadTermsAndFilesExitTwoWithTheirMessage) {
  put(fs::path(directory_.path()) / "BAD.toml", "[[prize]]\nname = \"X\"\nplaces = 0\n");
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"prizes", "NOPE"}, "NOPE: File not found\n"},
      {{"prizes", "DAY", "--terms", "NONE.toml"}, "NONE.toml: File not found\n"},
      {{"prizes", "DAY", "--terms", "BAD.toml"},
       "BAD.toml:3: 'places' must be a whole number from 1 to 1000\n"},
      {{"prizes", "DAY", "--terms", "DAY"}, "DAY:1: "},
  };
  for (const Case& c : cases) {
    PipedRun result = run(c.arguments);
    EXPECT_TRUE(exitedWith(result.status, 2)) << c.arguments.back();
    EXPECT_EQ(c.err, result.err.substr(0, c.err.size())) << c.arguments.back();
    EXPECT_EQ("", result.out) << c.arguments.back();
  }
}

}  // namespace
