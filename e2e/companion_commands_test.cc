// The companion commands as the built program runs them: exit statuses and
// error texts on standard error for a missing file, a file of random
// bytes, files that are not tournaments, an unknown command and a missing
// argument, and --print appending
// to PRINTER.TXT with a printer's line ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "e2e/program_process.h"
#include "testing/tournament_fixture.h"

namespace {

namespace fs = std::filesystem;

void put(const fs::path& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

std::string randomBytes() {
  std::string random(2000, '\0');
  std::mt19937 generator(7);
  for (char& byte : random) byte = static_cast<char>(generator() & 0xff);
  return random;
}

// The tournament with a title long enough that the first results line
// passes 80 columns.
std::string longTitleFile() {
  std::string bytes = springOpenFile();
  bytes.replace(0, std::string("SPRING OPEN").size(), std::string(60, 'T'));
  return bytes;
}

// `cards` cards of one name, whose check and results fill the screen's
// pieces many times over.
std::string sameNameFile(int cards) {
  std::string bytes =
      "SPRING OPEN, " + std::to_string(cards + 10) + " ,RIVERSIDE, 72 ," + parFields();
  for (int n = 1; n <= cards; ++n)
    bytes += " " + std::to_string(n) + " ,SAME NAME, 1 ," + scoreFields();
  return bytes + " 0 ,FINAL, 0 \r\n";
}

class CompanionCommandsProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    put(fs::path(directory_.path()) / "DAY1", springOpenFile());
    put(fs::path(directory_.path()) / "LONG", longTitleFile());
    put(fs::path(directory_.path()) / "RND", randomBytes());
    put(fs::path(directory_.path()) / "MANY", sameNameFile(3000));
  }
  PipedRun run(const std::vector<std::string>& arguments) {
    return runPiped(arguments, "", directory_.path());
  }
  std::string printed() const { return fileBytes(directory_.path() + "/PRINTER.TXT"); }

  WorkDirectory directory_;
};

TEST_F(CompanionCommandsProcessTest, UnreadableFilesAndUsageErrorsExitTwo) {
  struct Case {
    std::vector<std::string> arguments;
    std::string err;  // whole, or the start of the usage line
  } cases[] = {
      {{"results", "NOPE"}, "NOPE: File not found\n"},
      {{"explain", "NOPE", "1"}, "NOPE: File not found\n"},
      {{"check", "NOPE"}, "NOPE: File not found\n"},
      {{"compare", "DAY1", "NOPE"}, "NOPE: File not found\n"},
      {{"results", "RND"}, "RND: not a tournament file: line 1 has no number of players\n"},
      {{"explain", "RND", "1"}, "RND: not a tournament file: line 1 has no number of players\n"},
      {{"check", "RND"}, "RND: not a tournament file: line 1 has no number of players\n"},
      {{"compare", "RND", "DAY1"}, "RND: not a tournament file: line 1 has no number of players\n"},
      {{"explain", "DAY1", "3"}, "NO CARD FOR PLAYER 3\n"},
      {{"bogus", "DAY1"}, "usage: callaway"},
      {{"DAY1"}, "usage: callaway"},
      {{"results"}, "usage: callaway results"},
      {{"explain", "DAY1"}, "usage: callaway explain"},
      {{"check"}, "usage: callaway check"},
      {{"compare", "DAY1"}, "usage: callaway compare"},
      {{"results", "DAY1", "--tie-break"}, "usage: callaway results"},
  };
  for (const Case& c : cases) {
    std::string what = c.arguments[0] + " " + c.arguments.back();
    PipedRun result = run(c.arguments);
    EXPECT_TRUE(exitedWith(result.status, 2)) << what << ": " << result.status;
    EXPECT_EQ("", result.out) << what;
    if (c.err.back() == '\n') {
      EXPECT_EQ(c.err, result.err) << what;
    } else {
      EXPECT_EQ(0u, result.err.find(c.err)) << what << ": " << result.err;
    }
  }
  EXPECT_EQ("", printed());
}

// The files a secretary may give a command by mistake, most of them the
// program's own: each is named as no tournament, with the first line or
// field that is wrong, and status 2; nothing is printed or written.
TEST_F(CompanionCommandsProcessTest, FilesThatAreNotTournamentsAreNamedSo) {
  ASSERT_TRUE(exitedWith(run({"results", "DAY1", "--print"}).status, 0));
  ASSERT_TRUE(exitedWith(
      run({"export", "DAY1", "--html", "DAY1.html", "--csv", "DAY1.csv", "--xlsx", "DAY1.xlsx"})
          .status,
      0));
  fs::path here = directory_.path();
  put(here / "EMPTY", "");
  put(here / "NOTES.TXT", "Bring the cards to the office\r\nby six\r\n");
  std::string day = springOpenFile();
  put(here / "EDITED", day.substr(0, day.find("\r\n") + 2) + " 2 ,BOB KING, MEN , 5 \r\n");
  put(here / "CUT", "SPRING OPEN, 10 ,RIVERSIDE, 72 , 4 , 4 ");
  struct Case {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"check", "PRINTER.TXT"}, "PRINTER.TXT: not a tournament file: line 1 has no course par\n"},
      {{"results", "DAY1.html"}, "DAY1.html: not a tournament file: line 1 has no course par\n"},
      {{"explain", "DAY1.csv", "1"},
       "DAY1.csv: not a tournament file: line 1 has no number of players\n"},
      {{"export", "EMPTY", "--csv", "OUT.csv"},
       "EMPTY: not a tournament file: the file is empty\n"},
      {{"check", "NOTES.TXT"}, "NOTES.TXT: not a tournament file: line 1 has no course par\n"},
      {{"results", "EDITED"}, "EDITED: not a tournament file: line 2 has no class code\n"},
      // A tournament file cut short is still a tournament file.
      {{"check", "CUT"}, "CUT: Input past end of file\n"},
  };
  std::string printedBefore = printed();
  for (const Case& c : cases) {
    std::string what = c.arguments[0] + " " + c.arguments[1];
    PipedRun result = run(c.arguments);
    EXPECT_TRUE(exitedWith(result.status, 2)) << what << ": " << result.status;
    EXPECT_EQ("", result.out) << what;
    EXPECT_EQ(c.err, result.err) << what;
  }
  // Which field a workbook's bytes break first depends on the time stamps
  // in them.
  PipedRun workbook = run({"compare", "DAY1", "DAY1.xlsx"});
  EXPECT_TRUE(exitedWith(workbook.status, 2)) << workbook.status;
  EXPECT_EQ(0u, workbook.err.find("DAY1.xlsx: not a tournament file: line 1 has no "))
      << workbook.err;
  EXPECT_EQ(printedBefore, printed());
  EXPECT_FALSE(fs::exists(here / "OUT.csv"));
}

TEST_F(CompanionCommandsProcessTest, StatusesOfWhatWasFound) {
  PipedRun results = run({"results", "DAY1"});
  EXPECT_TRUE(exitedWith(results.status, 0)) << results.status;
  EXPECT_EQ(0u, results.out.find("SPRING OPEN AT RIVERSIDE, 3 CARDS\n")) << results.out;
  PipedRun check = run({"check", "DAY1"});
  EXPECT_TRUE(exitedWith(check.status, 1)) << check.status;
  EXPECT_EQ("NO CARD FOR 3\n1 PROBLEM FOUND IN 3 CARDS\n", check.out);
  PipedRun same = run({"compare", "DAY1", "DAY1"});
  EXPECT_TRUE(exitedWith(same.status, 0)) << same.status;
  PipedRun differ = run({"compare", "DAY1", "LONG"});
  EXPECT_TRUE(exitedWith(differ.status, 1)) << differ.status;
  // 82 characters: the screen breaks the line before the 81st.
  std::string line = "TITLE: SPRING OPEN -> " + std::string(60, 'T');
  EXPECT_EQ(line.substr(0, 80) + "\n" + line.substr(80) + "\n1 DIFFERENCE BETWEEN DAY1 AND LONG\n",
            differ.out);
}

// The printer takes the lines the screen shows, with CR LF and a line end
// after the 80th character; the screen breaks before the 81st with "\n".
TEST_F(CompanionCommandsProcessTest, PrintAppendsToThePrinterFileWithPrinterLineEnds) {
  put(fs::path(directory_.path()) / "PRINTER.TXT", "EARLIER\r\n");
  PipedRun results = run({"results", "LONG", "--combined", "--print"});
  EXPECT_TRUE(exitedWith(results.status, 0)) << results.status << results.err;
  std::string title = std::string(60, 'T') + " AT RIVERSIDE, 3 CARDS";  // 82 characters
  std::vector<std::string> rest = {
      "RANKED BY NET, TIES BROKEN BY COUNTBACK",
      "",
      "ALL PLAYERS",
      "PLACE   NO.  NAME                GROSS   HCP   NET  TIE-BREAK",
      "1         1  ANN LEE                75     2    73",
      "2         2  BOB KING               85    11    74",
      "3         4  CARL DIX               93    16    77",
  };
  std::string screen = title.substr(0, 80) + "\n" + title.substr(80) + "\n";
  std::string paper = "EARLIER\r\n" + title.substr(0, 80) + "\r\n" + title.substr(80) + "\r\n";
  for (const std::string& line : rest) {
    screen += line + "\n";
    paper += line + "\r\n";
  }
  EXPECT_EQ(screen, results.out);
  EXPECT_EQ("", results.err);
  EXPECT_EQ(paper, printed());

  PipedRun explain = run({"explain", "DAY1", "1", "--print"});
  EXPECT_TRUE(exitedWith(explain.status, 0)) << explain.status;
  std::string explained = explain.out;
  std::string crlf;
  for (char c : explained) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(paper + crlf, printed());
  EXPECT_EQ(0u, explained.find("PLAYER 1 ANN LEE, LADIES MEMBER\n")) << explained;
}

TEST_F(CompanionCommandsProcessTest, APrinterThatCannotBeWrittenExitsTwo) {
  fs::create_directory(fs::path(directory_.path()) / "PRINTER.TXT");
  PipedRun results = run({"results", "DAY1", "--print"});
  EXPECT_TRUE(exitedWith(results.status, 2)) << results.status;
  EXPECT_EQ(0u, results.out.find("SPRING OPEN AT RIVERSIDE, 3 CARDS\n")) << results.out;
  EXPECT_EQ("PRINTER.TXT: Path/File access error\n", results.err);
}

// A full disk under the standard output (a file on a full USB stick) loses
// the results: said on standard error with status 2, never a silent 0.
TEST_F(CompanionCommandsProcessTest, AStandardOutputThatCannotBeWrittenExitsTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"results", "DAY1"}, {"explain", "DAY1", "1"},
      {"check", "DAY1"},   {"compare", "DAY1", "LONG"},
      {"--help"},          {"check", "MANY"},
      {"results", "MANY"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    std::string command = "cd '" + directory_.path() + "' && '" CALLAWAY_BINARY "'";
    for (const std::string& word : arguments) command += " '" + word + "'";
    command += " >/dev/full 2>ERR";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << command << ": " << status;
    EXPECT_EQ("standard output: Disk full\n", fileBytes(directory_.path() + "/ERR")) << command;
  }
}

}  // namespace
