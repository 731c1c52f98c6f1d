/*
 * Runs the results command through the real command line and the real file system. The fixture
 * gives each test a fresh current directory holding DAY1, the Spring Open, and catches both
 * streams in strings that run empties before each command. One table of expected lines serves both
 * the screen and the printer file, which differ only in their line ends.
 */
#include "cli/results_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "testing/tournament_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs each test in a new directory of its own, made the current one, so
// that PRINTER.TXT lands there.
class ResultsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp needs the six X at the end and writes the chosen name over them, so the pattern is a
    // string of its own that can be changed.
    std::string pattern = (fs::temp_directory_path() / "callaway-results-XXXXXX").string();
    ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
    directory_ = pattern;
    // Noted before the change of directory, so that TearDown can go back.
    previous_ = fs::current_path();
    fs::current_path(directory_);
    std::ofstream("DAY1", std::ios::binary) << springOpenFile();
  }
  void TearDown() override {
    // Leaves the directory before removing it, so the process is never left in one that is gone.
    fs::current_path(previous_);
    fs::remove_all(directory_);
  }

  int run(const std::vector<std::string>& arguments) {
    // Lets one test run several commands and check each one's output alone.
    out_.str("");
    err_.str("");
    CommandStreams streams{out_, err_};
    return runCommandLine(arguments, streams);
  }
  // Binary mode keeps the carriage returns that the printer test compares.
  static std::string contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::ostringstream out_;
  std::ostringstream err_;
  fs::path directory_;
  fs::path previous_;
};

// Net is gross less handicap, as 85 - 11 = 74 for player 2. A class without cards still gets its
// heading.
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

// Puts `end` after every line, the last included: A and B with "\n" give "A\nB\n".
std::string joined(const char* const* lines, std::size_t count, const std::string& end) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += std::string(lines[i]) + end;
  return text;
}

TEST_F(ResultsCommandTest, ShowsTheStandingsOfTheFile) {
  EXPECT_EQ(0, run({"results", "DAY1"}));
  EXPECT_EQ(joined(kSpringOpenResults, std::size(kSpringOpenResults), "\n"), out_.str());
  EXPECT_EQ("", err_.str());
  // Without --print the printer file is not even created.
  EXPECT_FALSE(fs::exists("PRINTER.TXT"));
}

TEST_F(ResultsCommandTest, OptionsChooseTheRanking) {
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
  // Also covers the form with an equals sign and an option ahead of the file name.
  EXPECT_EQ(0, run({"results", "--tie-break=handicap", "DAY1"}));
  // A position of 0 means the output starts with these lines; the rest is left unchecked.
  EXPECT_EQ(0u, out_.str().find("SPRING OPEN AT RIVERSIDE, 3 CARDS\n"
                                "RANKED BY NET, TIES BROKEN BY LOWER HANDICAP, THEN COUNTBACK\n"));
}

TEST_F(ResultsCommandTest, PrintAppendsTheSameLinesToThePrinterFile) {
  // Text already in the file must survive, which shows that printing appends.
  std::ofstream("PRINTER.TXT", std::ios::binary) << "EARLIER\r\n";
  EXPECT_EQ(0, run({"results", "DAY1", "--print"}));
  std::size_t count = std::size(kSpringOpenResults);
  EXPECT_EQ(joined(kSpringOpenResults, count, "\n"), out_.str());
  EXPECT_EQ("EARLIER\r\n" + joined(kSpringOpenResults, count, "\r\n"), contents("PRINTER.TXT"));
}

TEST_F(ResultsCommandTest, UsageErrorsAndUnreadableFilesGiveStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    // For a usage error only the start of the text is compared, so the parser's wording may change
    // freely.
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
    // Trouble goes to the error stream alone, so redirected standings never hold an error text.
    EXPECT_EQ("", out_.str()) << what;
    if (c.err.empty()) {
      EXPECT_EQ(0u, err_.str().find("usage: callaway results")) << what << ": " << err_.str();
    } else {
      EXPECT_EQ(c.err, err_.str()) << what;
    }
  }
}

TEST_F(ResultsCommandTest, HelpShowsTheCommandsUsage) {
  EXPECT_EQ(0, run({"results", "--help"}));
  // The newline in front shows that the usage stands at the start of a line, after some other
  // text.
  EXPECT_NE(std::string::npos, out_.str().find("\nusage: callaway results [OPTIONS] FILE\n"))
      << out_.str();
  EXPECT_NE(std::string::npos, out_.str().find("--tie-break")) << out_.str();
  EXPECT_EQ("", err_.str());
}

}  // namespace
