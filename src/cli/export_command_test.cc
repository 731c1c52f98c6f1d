/*
 * Tests the export command at two levels. The first fixture calls runExport directly on an
 * in-memory file system, which can be told to fail a write, and compares the files it holds
 * afterwards with what the page, CSV and prize functions give for the same tournament. The second
 * goes through runCommandLine in a temporary directory on disk, since the usage errors come from
 * the parser and its callback and some path errors from the real file system. In both, the files
 * left behind matter as much as status and messages: a failed write must keep the earlier file as
 * it was.
 */
#include "cli/export_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "export/long_date.h"
#include "export/prize_rows.h"
#include "export/results_csv.h"
#include "export/results_page.h"
#include "storage/tournament_file.h"
#include "testing/entered_directory.h"
#include "testing/fake_devices.h"
#include "testing/tournament_fixture.h"
#include "testing/work_directory.h"

namespace {

namespace fs = std::filesystem;

// What a run left behind, captured whole so that a test can also check that a stream stayed empty.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The export on a file system in memory that holds SPRING OPEN as DAY1.
class ExportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.files["DAY1"] = springOpenFile();
    // The page is dated from this value, and page() repeats it as the text "24 December 2026"; the
    // two must change together.
    files_.changed["DAY1"] = LocalTime{2026, 12, 24, 18, 45, 0};
    // Parsed from the same bytes that DAY1 holds, so the expected outputs come from the same
    // tournament as the exported ones.
    ASSERT_TRUE(parseTournament(springOpenFile(), springOpen_).isOk());
  }

  // files_ outlives the call, so a test can run several exports on one file system and see the
  // earlier outputs.
  Outcome run(const ExportRequest& request) {
    std::ostringstream out;
    std::ostringstream err;
    CommandStreams streams{out, err};
    int status = runExport(files_, request, streams);
    return {status, out.str(), err.str()};
  }

  // The page as export writes it: with no terms file, the prize list of
  // the default terms first.
  std::string page(TieBreak tieBreak = TieBreak::kCountback,
                   const PrizeTerms& terms = defaultPrizeTerms()) {
    // The expected page takes its options from here and not from runExport, so a tie-break or
    // terms lost on the way show as a difference.
    PageOptions options;
    options.tieBreak = tieBreak;
    options.dateText = "24 December 2026";
    options.prizeTerms = terms;
    return resultsPage(springOpen_, options);
  }

  FakeFileSystem files_;
  TournamentFile springOpen_;
};

TEST_F(ExportCommandTest, WritesThePageDatedByTheFilesLastChangeAndTheSpreadsheetFile) {
  Outcome outcome = run({"DAY1", "DAY1.html", "DAY1.csv", TieBreak::kCountback, std::nullopt,
                         std::nullopt, std::nullopt});
  EXPECT_EQ(0, outcome.status);
  EXPECT_EQ("", outcome.out);
  EXPECT_EQ("", outcome.err);
  EXPECT_EQ(page(), files_.files["DAY1.html"]);
  EXPECT_NE(std::string::npos, files_.files["DAY1.html"].find("24 December 2026"));
  EXPECT_EQ(resultsCsv(springOpen_, TieBreak::kCountback), files_.files["DAY1.csv"]);
  EXPECT_EQ(springOpenFile(), files_.files["DAY1"]);
  // DAY1 and the two outputs: no temporary or extra file is left.
  EXPECT_EQ(3u, files_.files.size());
}

TEST_F(ExportCommandTest, WritesOnlyTheOutputsAskedForWithTheTieBreakAskedFor) {
  EXPECT_EQ(0, run({"DAY1", std::nullopt, "ONLY.csv", TieBreak::kNone, std::nullopt, std::nullopt,
                    std::nullopt})
                   .status);
  EXPECT_EQ(resultsCsv(springOpen_, TieBreak::kNone), files_.files["ONLY.csv"]);
  EXPECT_EQ(2u, files_.files.size());

  EXPECT_EQ(0, run({"DAY1", "ONLY.html", std::nullopt, TieBreak::kHandicap, std::nullopt,
                    std::nullopt, std::nullopt})
                   .status);
  EXPECT_EQ(page(TieBreak::kHandicap), files_.files["ONLY.html"]);
  // The CSV of the first run is still there, so the count goes from 2 to 3.
  EXPECT_EQ(3u, files_.files.size());
}

// The prizes follow the terms: PRIZES.toml beside the file, or the file
// --terms names; a fault in them writes nothing.
TEST_F(ExportCommandTest, ThePrizesOfTheTermsGoOnThePageAndInTheirOwnFile) {
  const std::string terms = "[[prize]]\nname = \"BEST NET\"\nplaces = 2\n";
  PrizeTerms read;
  TermsError error;
  ASSERT_TRUE(readPrizeTerms(terms, read, error));
  files_.files["PRIZES.toml"] = terms;
  // The last field, the terms file, is left unset, so this run takes its terms from PRIZES.toml.
  ExportRequest request{"DAY1",       "DAY1.html",  std::nullopt, TieBreak::kCountback,
                        std::nullopt, "PRIZES.csv", std::nullopt};
  Outcome outcome = run(request);
  EXPECT_EQ(0, outcome.status) << outcome.err;
  EXPECT_EQ(page(TieBreak::kCountback, read), files_.files["DAY1.html"]);
  EXPECT_EQ(prizesCsv(springOpen_, read), files_.files["PRIZES.csv"]);
  // A literal row as well, since the line above would also hold if the export and prizesCsv were
  // wrong together.
  EXPECT_NE(std::string::npos, files_.files["PRIZES.csv"].find("BEST NET,1ST,1,ANN LEE,3,"));

  // The fault is on the fourth line, where rank is a number, and the expected error names
  // CLUB.toml:4.
  files_.files["CLUB.toml"] = "[[prize]]\nname = \"X\"\nplaces = 1\nrank = 3\n";
  // The outputs of the first run must go before the second, or the counts below would find them.
  files_.files.erase("DAY1.html");
  files_.files.erase("PRIZES.csv");
  request.terms = "CLUB.toml";
  outcome = run(request);
  EXPECT_EQ(2, outcome.status);
  EXPECT_EQ("CLUB.toml:4: 'rank' must be \"net\" or \"gross\"\n", outcome.err);
  // count leaves the map as it is, whereas [] would create the missing entry.
  EXPECT_EQ(0u, files_.files.count("DAY1.html"));
  EXPECT_EQ(0u, files_.files.count("PRIZES.csv"));
}

TEST_F(ExportCommandTest, WritesTheWorkbookBesideTheOtherOutputs) {
  ExportRequest request{"DAY1",      std::nullopt, "DAY1.csv",  TieBreak::kCountback,
                        "DAY1.xlsx", std::nullopt, std::nullopt};
  Outcome outcome = run(request);
  EXPECT_EQ(0, outcome.status) << outcome.err;
  EXPECT_EQ("", outcome.err);
  const std::string& workbook = files_.files["DAY1.xlsx"];
  // An .xlsx file is a zip archive; its contents are read back by the
  // browser and spreadsheet tests (e2e/export_xlsx_test.py).
  EXPECT_EQ("PK\x03\x04", workbook.substr(0, 4));
  EXPECT_NE(std::string::npos, workbook.find("xl/workbook.xml"));
  EXPECT_EQ(resultsCsv(springOpen_, TieBreak::kCountback), files_.files["DAY1.csv"]);

  // The target exists before the failed replace, so its old contents can be seen to survive.
  files_.files["OLD.xlsx"] = "earlier workbook";
  files_.failNextReplace(ENOSPC);
  request = {"DAY1",     std::nullopt, std::nullopt, TieBreak::kCountback,
             "OLD.xlsx", std::nullopt, std::nullopt};
  outcome = run(request);
  EXPECT_EQ(2, outcome.status);
  EXPECT_EQ("OLD.xlsx: Disk full\n", outcome.err);
  EXPECT_EQ("earlier workbook", files_.files["OLD.xlsx"]);
}

TEST_F(ExportCommandTest, AFileThatCannotBeReadOrWrittenIsNamedWithItsError) {
  files_.files["OLD.html"] = "earlier page";
  files_.files["OLD.csv"] = "earlier file";

  Outcome missing = run({"DAY2", "OLD.html", "OLD.csv", TieBreak::kCountback, std::nullopt,
                         std::nullopt, std::nullopt});
  EXPECT_EQ(2, missing.status);
  EXPECT_EQ("DAY2: File not found\n", missing.err);

  // The page is written first, so this failure hits OLD.html and ends the run before OLD.csv.
  files_.failNextReplace(EACCES);
  Outcome refused = run({"DAY1", "OLD.html", "OLD.csv", TieBreak::kCountback, std::nullopt,
                         std::nullopt, std::nullopt});
  EXPECT_EQ(2, refused.status);
  EXPECT_EQ("OLD.html: Path/File access error\n", refused.err);
  EXPECT_EQ("", refused.out);
  EXPECT_EQ("earlier page", files_.files["OLD.html"]);
  EXPECT_EQ("earlier file", files_.files["OLD.csv"]);  // not reached

  // A file cut short writes nothing: the earlier page stays.
  files_.files["CUT"] = "SPRING OPEN, 10 ,RIVERSIDE, 72 , 4 , 4 ";
  Outcome cut = run({"CUT", "OLD.html", std::nullopt, TieBreak::kCountback, std::nullopt,
                     std::nullopt, std::nullopt});
  EXPECT_EQ(2, cut.status);
  EXPECT_EQ("CUT: Input past end of file\n", cut.err);
  EXPECT_EQ("earlier page", files_.files["OLD.html"]);
}

TEST_F(ExportCommandTest, AFailedSecondOutputLeavesTheFirstWritten) {
  files_.files["OLD.csv"] = "earlier file";
  // The first replace (the page) succeeds; make the second fail.
  class FailSecond : public FakeFileSystem {
   public:
    IoStatus replaceFile(const std::string& name, std::string_view bytes) override {
      // The count rises before the test, so call 1 passes and call 2 arms the failure that the
      // base class then reports.
      if (++replaces == 2) failNextReplace(ENOSPC);
      return FakeFileSystem::replaceFile(name, bytes);
    }
    int replaces = 0;
  } files;
  // Only the contents are copied, not the change time set in SetUp, so the page is dated by the
  // fake's kLastChange.
  files.files = files_.files;
  std::ostringstream out;
  std::ostringstream err;
  CommandStreams streams{out, err};
  EXPECT_EQ(2, runExport(files,
                         {"DAY1", "NEW.html", "OLD.csv", TieBreak::kCountback, std::nullopt,
                          std::nullopt, std::nullopt},
                         streams));
  EXPECT_EQ("OLD.csv: Disk full\n", err.str());
  EXPECT_EQ(resultsPage(springOpen_,
                        [] {
                          PageOptions options;
                          options.dateText = longDate(FakeFileSystem::kLastChange);
                          options.prizeTerms = defaultPrizeTerms();
                          return options;
                        }()),
            files.files["NEW.html"]);
  EXPECT_EQ("earlier file", files.files["OLD.csv"]);
}

// The parser's refusals, through the command line on the real disk.
class ExportCommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(work_.path().empty());
    directory_ = work_.path();
    // The relative name falls in the temporary directory because entered_ is built before SetUp
    // runs.
    std::ofstream("DAY1", std::ios::binary) << springOpenFile();
  }
  Outcome run(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    CommandStreams streams{out, err};
    int status = runCommandLine(arguments, streams);
    return {status, out.str(), err.str()};
  }

  // Must be declared before entered_, whose initialiser uses its path; members are destroyed in
  // reverse order, so entered_ goes while this object still exists.
  WorkDirectory work_;
  EnteredDirectory entered_{work_.path()};
  fs::path directory_;
};

TEST_F(ExportCommandLineTest, UsageErrorsExitTwoAndWriteNothing) {
  struct Case {
    std::vector<std::string> arguments;
    std::string reason;
  };
  // The cases cover the callback's own refusals and CLI11's; ./DAY1 is spelled unlike DAY1 and is
  // caught only because the two names are compared as files on disk.
  const Case cases[] = {
      {{"export", "DAY1"},
       "callaway: at least one of --html, --csv, --xlsx and --prizes-csv is required\n"},
      {{"export", "DAY1", "--xlsx", "DAY1"}, "callaway: DAY1 is the tournament file itself\n"},
      {{"export", "DAY1", "--csv", "A", "--xlsx", "A"},
       "callaway: --csv and --xlsx name the same file\n"},
      {{"export", "--html", "A.html"}, "callaway: FILE is required\n"},
      {{"export", "DAY1", "--html", "DAY1"}, "callaway: DAY1 is the tournament file itself\n"},
      {{"export", "DAY1", "--csv", "./DAY1"}, "callaway: ./DAY1 is the tournament file itself\n"},
      {{"export", "DAY1", "--html", "A", "--csv", "A"},
       "callaway: --html and --csv name the same file\n"},
      {{"export", "DAY1", "--csv", "A.csv", "--tie-break", "coin"},
       "callaway: --tie-break: coin not in {countback,handicap,none}\n"},
      {{"export", "DAY1", "--html"}, "callaway: --html: 1 required OUT.html missing\n"},
      {{"export", "DAY1", "DAY2", "--csv", "A.csv"},
       "callaway: The following argument was not expected: DAY2\n"},
  };
  for (const Case& c : cases) {
    Outcome outcome = run(c.arguments);
    EXPECT_EQ(2, outcome.status) << c.reason;
    EXPECT_EQ("", outcome.out) << c.reason;
    // A refusal prints the usage line first, then the reason after the program's name.
    EXPECT_EQ("usage: callaway export [OPTIONS] FILE\n" + c.reason, outcome.err);
  }
  std::set<std::string> names;
  // One listing after all the cases is enough: a file written by any of them would still be there.
  for (const auto& entry : fs::directory_iterator(directory_)) {
    names.insert(entry.path().filename().string());
  }
  EXPECT_EQ(std::set<std::string>{"DAY1"}, names);
  std::ifstream in("DAY1", std::ios::binary);
  EXPECT_EQ(springOpenFile(), std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST_F(ExportCommandLineTest, HelpShowsTheCommandsUsage) {
  // Help goes to the output stream with status 0, unlike a usage error, and is given although the
  // required FILE is absent.
  Outcome help = run({"export", "--help"});
  EXPECT_EQ(0, help.status);
  EXPECT_NE(std::string::npos, help.out.find("usage: callaway export [OPTIONS] FILE"));
  EXPECT_NE(std::string::npos, help.out.find("--html OUT.html"));
  EXPECT_NE(std::string::npos, help.out.find("--csv OUT.csv"));
  EXPECT_NE(std::string::npos, help.out.find("--tie-break countback|handicap|none"));
  EXPECT_EQ("", help.err);
}

TEST_F(ExportCommandLineTest, ARealExportWritesBothFiles) {
  Outcome empty = run({"export", "DAY1", "--html", "", "--csv", "DAY1.csv"});
  EXPECT_EQ(2, empty.status);
  EXPECT_EQ(": Bad file name or number\n", empty.err);

  // The name goes to the system unshortened: out/../DAY1.html needs a directory "out", though
  // tidied as text it would come to DAY1.html.
  Outcome outcome = run({"export", "DAY1", "--html", "out/../DAY1.html", "--csv", "DAY1.csv"});
  ASSERT_FALSE(fs::exists("out"));
  EXPECT_EQ(2, outcome.status);  // no directory "out" to pass through
  EXPECT_EQ("out/../DAY1.html: Path not found\n", outcome.err);

  // The same request with a plain name succeeds, so the failures above came from the page's name.
  outcome = run({"export", "DAY1", "--html", "DAY1.html", "--csv", "DAY1.csv"});
  EXPECT_EQ(0, outcome.status) << outcome.err;
  EXPECT_TRUE(fs::is_regular_file("DAY1.html"));
  EXPECT_TRUE(fs::is_regular_file("DAY1.csv"));
}

}  // namespace
