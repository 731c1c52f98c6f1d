// The companion commands on files in a directory of their own: what each
// shows, its exit status and its errors.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "testing/entered_directory.h"
#include "testing/tournament_fixture.h"
#include "testing/work_directory.h"

namespace {

namespace fs = std::filesystem;

// Runs each test in a new directory of its own, made the current one, so
// that PRINTER.TXT lands there.
class CompanionCommandsTest : public ::testing::Test {
 protected:
  // The fixture's members are built before this runs, so the current directory is already the new
  // one and the bare file names below land there. A fatal failure here keeps the test body from
  // running.
  void SetUp() override {
    ASSERT_FALSE(work_.path().empty());
    directory_ = work_.path();
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before a
    // command opens it.
    std::ofstream("DAY1", std::ios::binary) << springOpenFile();
    // The same cards with CARL DIX as player 3: no number is missing.
    std::string day3 = springOpenFile();
    // Two characters replace two, so the rest of the file keeps its place. If the fixture's text
    // changed and find gave npos, replace would throw std::out_of_range.
    day3.replace(day3.find(" 4 ,CARL DIX"), 2, " 3");
    std::ofstream("DAY3", std::ios::binary) << day3;
  }
  int run(const std::vector<std::string>& arguments) {
    // Drops what the previous run wrote, so a test that needs earlier output has to copy it before
    // it calls run again.
    out_.str("");
    err_.str("");
    CommandStreams streams{out_, err_};
    return runCommandLine(arguments, streams);
  }
  static std::string contents(const std::string& name) {
    // Binary, so that "\r\n" line ends reach the comparison unchanged on every platform. A file
    // that is not there gives an empty string, not an error.
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::ostringstream out_;
  std::ostringstream err_;
  WorkDirectory work_;
  // Has to stay below work_: members are built in the order of declaration, and this one's
  // initializer uses work_.path(). It is also destroyed before work_.
  EnteredDirectory entered_{work_.path()};
  fs::path directory_;
};

// Kept without line ends, so that one table serves for the "\n" of the screen and the "\r\n" of
// the printer file. In each row the net is the gross less the handicap, as 85 - 11 = 74.
const char* const kSpringOpenResults[] = {
    "SPRING OPEN AT RIVERSIDE, 3 CARDS",
    "RANKED BY NET, TIES BROKEN BY COUNTBACK",
    "",
    "MENS MEMBER",
    "PLACE   NO.  NAME                GROSS   HCP   NET  TIE-BREAK",
    "1         2  BOB KING               85    11    74",
    "",
    "MENS GUEST",
    "PLACE   NO.  NAME                GROSS   HCP   NET  TIE-BREAK",
    "1         4  CARL DIX               93    16    77",
    "",
    "LADIES MEMBER",
    "PLACE   NO.  NAME                GROSS   HCP   NET  TIE-BREAK",
    "1         1  ANN LEE                75     2    73",
    "",
    "LADIES GUEST",
    "NO CARDS",
};

std::string joined(const char* const* lines, std::size_t count, const std::string& end) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += std::string(lines[i]) + end;
  return text;
}

TEST_F(CompanionCommandsTest, ShowsTheStandingsOfTheFile) {
  EXPECT_EQ(0, run({"results", "DAY1"}));
  EXPECT_EQ(joined(kSpringOpenResults, std::size(kSpringOpenResults), "\n"), out_.str());
  EXPECT_EQ("", err_.str());
  // Without --print not even an empty printer file may be left behind.
  EXPECT_FALSE(fs::exists("PRINTER.TXT"));
}

TEST_F(CompanionCommandsTest, OptionsChooseTheRanking) {
  // For these cards gross (75, 85, 93) and net (73, 74, 77) give the same order, so it is the
  // second heading line, not the order of the rows, that shows --gross was obeyed.
  EXPECT_EQ(0, run({"results", "DAY1", "--combined", "--gross", "--tie-break", "none"}));
  EXPECT_EQ(
      "SPRING OPEN AT RIVERSIDE, 3 CARDS\n"
      "RANKED BY GROSS, TIES SHARE THE PLACE\n"
      "\n"
      "ALL PLAYERS\n"
      "PLACE   NO.  NAME                GROSS   HCP   NET  TIE-BREAK\n"
      "1         1  ANN LEE                75     2    73\n"
      "2         2  BOB KING               85    11    74\n"
      "3         4  CARL DIX               93    16    77\n",
      out_.str());
  // Also covers the option written with "=" and placed before the file. Only the heading is
  // compared, since find has to give 0.
  EXPECT_EQ(0, run({"results", "--tie-break=handicap", "DAY1"}));
  EXPECT_EQ(0u, out_.str().find("SPRING OPEN AT RIVERSIDE, 3 CARDS\n"
                                "RANKED BY NET, TIES BROKEN BY LOWER HANDICAP, THEN COUNTBACK\n"));
}

TEST_F(CompanionCommandsTest, PrintAppendsTheSameLinesToThePrinterFile) {
  std::ofstream("PRINTER.TXT", std::ios::binary) << "EARLIER\r\n";
  EXPECT_EQ(0, run({"results", "DAY1", "--print"}));
  std::size_t count = std::size(kSpringOpenResults);
  EXPECT_EQ(joined(kSpringOpenResults, count, "\n"), out_.str());
  // Compared as a whole, so the test fails if the earlier text is overwritten or if anything
  // follows the last line.
  EXPECT_EQ("EARLIER\r\n" + joined(kSpringOpenResults, count, "\r\n"), contents("PRINTER.TXT"));
}

TEST_F(CompanionCommandsTest, UsageErrorsAndUnreadableFilesGiveStatusTwo) {
  // DAY2 does not exist either, yet its case expects a usage error: a surplus argument is refused
  // before any file is opened. The case "." names a directory, which exists but cannot be read as
  // a file.
  struct Case {
    std::vector<std::string> arguments;
    std::string err;  // whole, or "" for a usage error
  } cases[] = {
      {{"results"}, ""},
      {{"results", "DAY1", "--tie-break", "coin"}, ""},
      {{"results", "DAY1", "DAY2"}, ""},
      {{"results", "DAY1", "--bogus"}, ""},
      {{"results", "NOPE"}, "NOPE: File not found\n"},
      {{"results", "."}, ".: Path/File access error\n"},
  };
  for (const Case& c : cases) {
    std::string what = c.arguments.back();
    EXPECT_EQ(2, run(c.arguments)) << what;
    EXPECT_EQ("", out_.str()) << what;
    if (c.err.empty()) {
      EXPECT_EQ(0u, err_.str().find("usage: callaway results")) << what << ": " << err_.str();
    } else {
      EXPECT_EQ(c.err, err_.str()) << what;
    }
  }
}

TEST_F(CompanionCommandsTest, HelpShowsTheCommandsUsage) {
  EXPECT_EQ(0, run({"results", "--help"}));
  // The line break before "usage:" means that other text has to come first in the help, unlike in
  // a usage error, which begins with that word.
  EXPECT_NE(std::string::npos, out_.str().find("\nusage: callaway results [OPTIONS] FILE\n"))
      << out_.str();
  EXPECT_NE(std::string::npos, out_.str().find("--tie-break")) << out_.str();
  EXPECT_EQ("", err_.str());
}

TEST_F(CompanionCommandsTest, ExplainShowsTheWorkingOfOnePlayer) {
  // The expected figures can be followed by hand: 93 - 72 = 21 picks the row with 2.5 holes and
  // -2. The holes count 8 + 7 and half of 6, which is 18; 18 - 2 = 16 is the handicap and 93 - 16
  // = 77 the net.
  EXPECT_EQ(0, run({"explain", "DAY1", "4"}));
  EXPECT_EQ(
      "PLAYER 4 CARL DIX, MENS GUEST\n"
      "GROSS 93, 21 OVER PAR 72\n"
      "TABLE ROW +21: 2.5 HOLES TO DEDUCT, ADJUSTMENT -2\n"
      "WORST HOLES OF 1 TO 16, EACH AT MOST DOUBLE PAR:\n"
      "  HOLE 6: SCORE 9, TAKEN 8 (DOUBLE PAR)\n"
      "  HOLE 11: SCORE 7, TAKEN 7\n"
      "  HOLE 3: SCORE 7, TAKEN 6 (DOUBLE PAR), HALF HOLE: COUNTS 3\n"
      "DEDUCTION 18\n"
      "ADJUSTMENT -2\n"
      "HANDICAP 16\n"
      "NET 77\n"
      "IN THE FILE: HANDICAP 16, NET 77\n"
      "\n"
      "PLACE 1 OF 1 IN MENS GUEST, NET 77\n"
      "\n"
      "PRIZES BY THE DEFAULT TERMS\n"
      "TAKES MENS GUEST: 1ST, NET 77\n",
      out_.str());
  EXPECT_EQ("", err_.str());
  // The other ways the program's number syntax writes 4 name the same player.
  const std::string working = out_.str();
  // "D" marks an exponent as "E" does, so .4D1 is 0.4 times 10, which is 4, and 4E0 is 4 times 1.
  for (const char* four : {"4.0", "+4", "04", "4E0", ".4D1"}) {
    EXPECT_EQ(0, run({"explain", "DAY1", four})) << four;
    EXPECT_EQ(working, out_.str()) << four;
    EXPECT_EQ("", err_.str()) << four;
  }

  // A well-formed number with no card is not a usage error: the status is 2 as well, but the
  // message stands alone with no usage line before it.
  EXPECT_EQ(2, run({"explain", "DAY1", "3"}));
  EXPECT_EQ("", out_.str());
  EXPECT_EQ("NO CARD FOR PLAYER 3\n", err_.str());
}

TEST_F(CompanionCommandsTest, CheckAndCompareExitOneOnAFinding) {
  // A finding gives 1, which keeps it apart from the 2 of a command that could not do its work.
  // Compare pairs cards by player number, so the one CARL DIX under 4 and under 3 counts as two
  // differences.
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out;
  } cases[] = {
      {{"check", "DAY3"}, 0, "NO PROBLEMS FOUND IN 3 CARDS\n"},
      {{"check", "DAY1"}, 1, "NO CARD FOR 3\n1 PROBLEM FOUND IN 3 CARDS\n"},
      {{"compare", "DAY1", "DAY1"}, 0, "NO DIFFERENCES BETWEEN DAY1 AND DAY1\n"},
      {{"compare", "DAY1", "DAY3"},
       1,
       "PLAYER 3 CARL DIX: ONLY IN DAY3\n"
       "PLAYER 4 CARL DIX: ONLY IN DAY1\n"
       "2 DIFFERENCES BETWEEN DAY1 AND DAY3\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.status, run(c.arguments)) << c.arguments[0] << " " << c.arguments.back();
    EXPECT_EQ(c.out, out_.str()) << c.arguments[0] << " " << c.arguments.back();
    // Findings are the command's output and belong on standard output; standard error stays empty
    // even with status 1.
    EXPECT_EQ("", err_.str()) << c.arguments[0] << " " << c.arguments.back();
  }
}

TEST_F(CompanionCommandsTest, EveryCommandRefusesBadArgumentsAndUnreadableFiles) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;  // whole, or the start of the usage line
  } cases[] = {
      {{"explain", "DAY1"}, "usage: callaway explain"},
      {{"explain", "DAY1", "four"}, "usage: callaway explain"},
      // Only the program's own number syntax: no hexadecimal, octal or
      // binary player 16, nothing after the number.
      {{"explain", "DAY1", "0x10"}, "usage: callaway explain"},
      {{"explain", "DAY1", "0X4"}, "usage: callaway explain"},
      {{"explain", "DAY1", "0o20"}, "usage: callaway explain"},
      {{"explain", "DAY1", "0b100"}, "usage: callaway explain"},
      {{"explain", "DAY1", "4X"}, "usage: callaway explain"},
      {{"explain", "DAY1", ""}, "usage: callaway explain"},
      {{"explain", "DAY1", "1E99"}, "usage: callaway explain"},
      // A leading zero is a decimal digit, not octal.
      {{"explain", "DAY1", "010"}, "NO CARD FOR PLAYER 10\n"},
      {{"check"}, "usage: callaway check"},
      {{"check", "DAY1", "DAY3"}, "usage: callaway check"},
      {{"compare", "DAY1"}, "usage: callaway compare"},
      {{"explain", "NOPE", "1"}, "NOPE: File not found\n"},
      {{"check", "NOPE"}, "NOPE: File not found\n"},
      {{"compare", "DAY1", "NOPE"}, "NOPE: File not found\n"},
      {{"compare", "NONE", "NOPE"}, "NONE: File not found\nNOPE: File not found\n"},
  };
  for (const Case& c : cases) {
    std::string what = c.arguments[0] + " " + c.arguments.back();
    // The last compare case shows that the second file is still tried after the first has failed,
    // with both named in the order of the arguments.
    EXPECT_EQ(2, run(c.arguments)) << what;
    // Holds for compare with one readable file too: nothing may be shown of DAY1 when NOPE cannot
    // be read.
    EXPECT_EQ("", out_.str()) << what;
    // The final line break tells a whole message from the start of a usage line. Each row needs a
    // text here, since back() on an empty string is undefined.
    if (c.err.back() == '\n') {
      EXPECT_EQ(c.err, err_.str()) << what;
    } else {
      EXPECT_EQ(0u, err_.str().find(c.err)) << what << ": " << err_.str();
    }
  }
}

}  // namespace
