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
                         "1ST           1  ALAN ASH             MENS MEMBER    NET 66\n"
                         "2ND           2  BRIAN BELL           MENS MEMBER    NET 68\n"
                         "    ON COUNTBACK: BACK 9 32 AGAINST 34\n"
                         "3RD           3  COLIN CROW           MENS MEMBER    NET 68\n\n"
                         "MENS GUEST\n"))
      << out;
  EXPECT_NE(std::string::npos,
            out.find("LADIES GUEST\nBY NET, CLASS 4, 3 PLACES, TIES ON COUNTBACK\n"
                     "1ST          41  QUEENIE QUAY         LADIES GUEST   NET 69\n"))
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

// explain ends with which prize the player takes and why, or why none,
// after the working of the handicap.
TEST_F(PrizesProcessTest, ExplainSaysWhichPrizeAPlayerTakesOrWhyNot) {
  struct Case {
    std::string player;
    std::string expected;  // the lines from "PRIZES BY" to the end
  } cases[] = {
      {"1",
       "PRIZES BY PRIZES.toml\n"
       "TAKES BEST NET OF THE DAY: 1ST, NET 66\n"
       "    ON COUNTBACK: HOLE 18 2.44 AGAINST 3.44\n"
       "1ST IN MENS MEMBER, BUT TAKES BEST NET OF THE DAY, A HIGHER PRIZE\n"},
      {"2",
       "PRIZES BY PRIZES.toml\n"
       "TAKES MENS MEMBER: 1ST, NET 68\n"
       "    ON COUNTBACK: BACK 9 32 AGAINST 34\n"
       "    MOVES UP: 1 ALAN ASH TAKES BEST NET OF THE DAY\n"},
      // Eighth of all by net; fifth by gross once ALAN ASH, who holds the
      // best net, is passed over; fourth of the men after DAVE DUNN on
      // the last six.
      {"5",
       "PRIZES BY PRIZES.toml\n"
       "NOT PLACED IN BEST NET OF THE DAY: 8TH WHERE 1 PLACE IS GIVEN\n"
       "NOT PLACED IN BEST GROSS: 5TH WHERE 1 PLACE IS GIVEN\n"
       "NOT PLACED IN MENS MEMBER: 4TH WHERE 3 PLACES ARE GIVEN\n"},
      {"8",
       "PRIZES BY PRIZES.toml\n"
       "TAKES THE SIDE PRIZE NEAREST THE PIN, 7TH\n"
       "NO PLACE PRIZE: AN NR CARD (HOLE 14 LEFT EMPTY) IS NEVER PLACED\n"},
      {"25",
       "PRIZES BY PRIZES.toml\n"
       "TAKES 22.74 OF THE TWOS: HOLES 3, 12\n"
       "NOT PLACED IN BEST NET OF THE DAY: 16TH WHERE 1 PLACE IS GIVEN\n"
       "NOT PLACED IN BEST GROSS: 10TH WHERE 1 PLACE IS GIVEN\n"
       "NOT PLACED IN LADIES MEMBER: 5TH WHERE 2 PLACES ARE GIVEN\n"},
      {"41",
       "PRIZES BY PRIZES.toml\n"
       "TAKES GUESTS: T1ST, NET 69\n"
       "    SHARED WITH 31 GARY GILL\n"},
  };
  for (const Case& c : cases) {
    PipedRun result = run({"explain", "DAY", c.player});
    EXPECT_TRUE(exitedWith(result.status, 0)) << c.player << result.err;
    std::size_t at = result.out.find("\n\nPRIZES BY ");
    ASSERT_NE(std::string::npos, at) << result.out;
    EXPECT_EQ(c.expected, result.out.substr(at + 2)) << c.player;
    // The working of the handicap comes first, as before.
    EXPECT_EQ(0u, result.out.find("PLAYER " + c.player + " ")) << result.out;
  }
  fs::remove(fs::path(directory_.path()) / "PRIZES.toml");
  PipedRun result = run({"explain", "DAY", "4"});
  // By the default terms ALAN ASH keeps the first men's place.
  EXPECT_NE(std::string::npos,
            result.out.find("\n\nPRIZES BY THE DEFAULT TERMS\n"
                            "NOT PLACED IN MENS MEMBER: 4TH WHERE 3 PLACES ARE GIVEN\n"))
      << result.out;
}

}  // namespace
