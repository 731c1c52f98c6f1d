/*
 * Runs the per-class report on a scripted session and compares everything it leaves behind with
 * text built here: the printer's bytes, the screen lines, the print job ends and the screen
 * flushes. The helpers above the tests compose the expected lines, class by class in the order of
 * the codes 1 to 4, and the tests on the sample tournament share them. The printed bytes are first
 * split into lines, so a mismatch shows up as a line and not as an offset. The remaining tests
 * cover a long title, the way through the menu, printer errors and a session without a tournament.
 */
#include "reports/statistics_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

// The printed lines, split at CR LF; the bytes must end with a line end.
std::vector<std::string> printedLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // `at` moves past each CR LF, so "A\r\nB\r\n" gives two lines and leaves it at 6, the size.
  // Empty input gives no lines and passes the check below with 0, which the case of the unwritable
  // printer relies on.
  for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(bytes.substr(at, end - at));
  }
  EXPECT_EQ(bytes.size(), at) << "bytes after the last line end";
  return lines;
}

// A leading text followed by the tab to column 35.
std::string toColumn35(const std::string& lead) {
  // Column 35 has 34 characters before it: the 20 of " LOW GROSS SCORE IS " get 14 blanks. A lead
  // may have at most 34 characters, because the subtraction is unsigned and would wrap.
  return lead + std::string(34 - lead.size(), ' ');
}

// Filled by position in sampleReport(), and every field is a string, so two values in the wrong
// order still compile. Keep the order here and there the same.
struct Results {
  std::string lowGross, lowGrossName, highGross, highGrossName, front, frontName, back, backName,
      hole, holeName, holeNumber, net, netName;
};

// The 13 lines of a class block; the values are given in their number form
// (sign position, digits, trailing blank).
std::vector<std::string> classBlock(const std::string& label, const Results& r) {
  return {
      "",
      "",
      " SCORE FOR PLAYER CLASSIFICATION " + label + "********",
      "",
      " LOOK FOR DUPLICATES IN EACH OF THE FOLLOWING",
      " WE SHOW ONLY THE ONE - THERE MAY BE MORE !! THIS IS THE LATEST",
      "",
      toColumn35(" LOW GROSS SCORE IS ") + r.lowGross + " BY  " + r.lowGrossName,
      toColumn35(" HIGHEST SCORE IS ") + r.highGross + " HELD BY " + r.highGrossName,
      toColumn35(" LOW SCORE ON FRONT NINE IS ") + r.front + " BY  " + r.frontName,
      toColumn35(" LOW SCORE ON BACK NINE IS  ") + r.back + " BY  " + r.backName,
      toColumn35(" HIGHEST SCORE ON ONE HOLE") + r.hole + " BY " + r.holeName + " ON HOLE " +
          r.holeNumber,
      toColumn35(" LOW NET SCORE IS  ") + r.net + " BY  " + r.netName,
  };
}

std::vector<std::string> sampleReport() {
  // Five blanks stand before "AT": four from the separate blank text and one that begins " AT ".
  // The last block is a class without results, which is still printed in full, with zeros and
  // empty names.
  std::vector<std::string> lines = {"", "", "SPRING CUP     AT PINE VALLEY ON 12-22-2026"};
  std::vector<std::vector<std::string>> blocks = {
      classBlock(" MENS MEMBER   ",
                 {" 85 ", "CARL WHITE", " 95 ", "END", " 41 ", "BOB JONES", " 42 ", "CARL WHITE",
                  " 9 ", "END", " 4 ", " 75 ", "BOB JONES"}),
      classBlock(" MENS GUEST    ",
                 {" 89 ", "FRED BLACK", " 92 ", "DAN BROWN", " 44 ", "FRED BLACK", " 45 ",
                  "FRED BLACK", " 6 ", "FRED BLACK", " 17 ", " 77 ", "FRED BLACK"}),
      classBlock(" LADIES MEMBER ",
                 {" 89 ", "ANN SMITH", " 93 ", "EVE GREEN", " 44 ", "ANN SMITH", " 45 ",
                  "ANN SMITH", " 8 ", "EVE GREEN", " 12 ", " 77 ", "ANN SMITH"}),
      classBlock(" LADIES GUEST  ",
                 {" 0 ", "", " 0 ", "", " 0 ", "", " 0 ", "", " 0 ", "", " 0 ", " 0 ", ""}),
  };
  for (const auto& block : blocks) lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

std::vector<std::string> progressLines() {
  // The search supplies the text and the report appends the label, which brings its own leading
  // blank. All six texts of a class come before the next class: 4 times 6 is 24 lines.
  std::vector<std::string> lines;
  for (const char* label :
       {" MENS MEMBER   ", " MENS GUEST    ", " LADIES MEMBER ", " LADIES GUEST  "}) {
    for (const char* text :
         {"CALCULATING HIGHEST SCORE ON ONE HOLE  FOR ", "HIGHEST SCORE FOR THE DAY FOR  ",
          "LOWEST SCORE ON FRONT NINE FOR  ", "AND LOWEST ON THE BACK NINE FOR  ",
          "FIND LOW GROSS FOR  ", "FIND LOW  N E T  FOR "}) {
      lines.push_back(std::string(text) + label);
    }
  }
  lines.push_back("");  // after the last line end
  return lines;
}

TEST(StatisticsReportTest, PrintsTheSampleTournament) {
  ScriptedSession session;
  fillSampleTournament(session.program.state);
  printStatisticsReport(session.program);
  EXPECT_EQ(sampleReport(), printedLines(session.printer.bytes()));
  // One job end, at the very last byte: the report is a single print job with nothing written
  // after it.
  EXPECT_EQ(std::vector<std::size_t>{session.printer.bytes().size()}, session.printer.jobEnds());
  // No clear and no prompt: only the 24 progress lines, each shown at once.
  EXPECT_EQ(progressLines(), session.allScreenLines());
  std::vector<std::string> progress = progressLines();
  ASSERT_EQ("", progress.back());  // the line the last one ends opens
  progress.pop_back();
  std::vector<std::size_t> lineEnds;
  std::size_t shown = 0;
  // Each entry is the running total after a line, with 1 added for its line end. The first line
  // has 43 + 15 characters, so the first flush is due at 59; the second adds 46 + 1 and gives 106.
  for (const std::string& line : progress) lineEnds.push_back(shown += line.size() + 1);
  EXPECT_EQ(lineEnds, session.screen.flushedAt());
}

TEST(StatisticsReportTest, LongTitleMovesTheTextThatNoLongerFits) {
  ScriptedSession session;
  fillSampleTournament(session.program.state);
  session.program.state.tournament.tournamentTitle = std::string(40, 'T');
  session.program.state.tournament.courseName = std::string(30, 'C');
  printStatisticsReport(session.program);
  std::vector<std::string> lines = printedLines(session.printer.bytes());
  // Guards the indexing below: two empty lines come first, so the title is lines[2] and its
  // continuation lines[3].
  ASSERT_GE(lines.size(), 4u);
  // 40 + 4 + 4 + 30 = 78 columns; " ON " no longer fits and starts the next line.
  EXPECT_EQ(std::string(40, 'T') + "     AT " + std::string(30, 'C'), lines[2]);
  EXPECT_EQ(" ON 12-22-2026", lines[3]);
}

TEST(StatisticsReportTest, MenuChoiceEightPrintsAndReturnsWithoutPrompt) {
  ScriptedSession session;
  fillSampleTournament(session.program.state);
  // No answer stands between the two choices: a closing prompt would take the "10" meant for the
  // menu.
  session.keyboard.type({"8", "10"});
  EXPECT_EQ(0, session.run());
  EXPECT_EQ(sampleReport(), printedLines(session.printer.bytes()));
  // The menu comes again right after the last progress line.
  std::vector<std::string> all = session.allScreenLines();
  std::vector<std::string> progress = progressLines();
  // A cleared screen appears as "\f", which here replaces the empty last entry, so the match fails
  // if anything comes between the last progress line and the menu.
  progress.back() = "\f";
  auto at = std::search(all.begin(), all.end(), progress.begin(), progress.end());
  EXPECT_NE(all.end(), at) << "the progress lines, then the menu";
}

TEST(StatisticsReportTest, PrinterErrorIsShownAndNothingChanges) {
  struct Case {
    const char* what;
    int writeError;   // of every line
    int jobEndError;  // of putting the whole report on the disk
    std::vector<std::string> shown;
    std::vector<std::string> printed;
  } cases[] = {
      {"a line cannot be written", EIO, 0, {}, {}},
      {"the report cannot be put on the disk", 0, ENOSPC, progressLines(), sampleReport()},
  };
  // With failing writes the error is found right after the title, before any search, so neither
  // progress nor print is expected. With a failing job end all four classes have been searched and
  // printed by then.
  for (const Case& c : cases) {
    ScriptedSession session;
    fillSampleTournament(session.program.state);
    session.printer.failWith(c.writeError);
    session.printer.failJobEndWith(c.jobEndError);
    // Copies, not references, so that a change made by the report would show in the comparison at
    // the end.
    std::vector<std::string> names = session.program.state.players.playerName;
    std::vector<float> grosses = session.program.state.players.grossScore;
    // The empty answer is for the prompt that follows the error message.
    session.keyboard.type({""});
    printStatisticsReport(session.program);
    std::string error = c.writeError != 0 ? "Device I/O error" : "Disk full";
    std::vector<std::string> expected = c.shown;
    // The first case expects no progress lines, and pop_back() on an empty vector is undefined.
    if (!expected.empty()) expected.pop_back();  // the line the error is shown on
    for (const char* line : {error.c_str(), "", "PRESS RETURN TO CONTINUE", ""}) {
      expected.push_back(line);
    }
    EXPECT_EQ(expected, session.allScreenLines()) << c.what;
    EXPECT_EQ(c.printed, printedLines(session.printer.bytes())) << c.what;
    EXPECT_EQ(names, session.program.state.players.playerName) << c.what;
    EXPECT_EQ(grosses, session.program.state.players.grossScore) << c.what;
  }
}

TEST(StatisticsReportTest, BeforeAnyTournamentSaysSoAndReturns) {
  ScriptedSession session;
  // Answers the prompt after the notice; the tables are left unfilled, so the report returns
  // before it prints its title.
  session.keyboard.type({""});
  printStatisticsReport(session.program);
  std::vector<std::string> expected = {"NO TOURNAMENT YET: SET UP (2) OR RETRIEVE (5) ONE FIRST",
                                       "", "PRESS RETURN TO CONTINUE", ""};
  EXPECT_EQ(expected, session.allScreenLines());
  EXPECT_EQ("", session.printer.bytes());
}

}  // namespace
