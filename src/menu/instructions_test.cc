/*
 * Runs the program from typed keys and checks the instruction screen: its text, the column of the
 * prompt, the answers it takes and the end of input there. One test also reads two menu numbers
 * out of the text and types them, so for those choices the text and the menu cannot drift apart
 * unnoticed.
 */
#include "menu/instructions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/scripted_session.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kMenuHeader = " AT  WITH  0 PLAYERS MAXIMUM";
const std::string kPrompt = "Press RETURN TO CONTINUE  ";

Lines instructionLines() {
  return {
      "SHORT INSTRUCTIONS FOR SCORING A TOURNAMENT USING THE CALLAWAY METHOD",
      "Before scoring, setup hardware and test. Have a backup diskette.",
      "",
      "To SETUP for the tournament, Use MENU OPTION 2 to enter TITLE,",
      "COURSE NAME and PAR, MAXIMUM PLAYERS and PARS by HOLE.",
      "(Player class code changes in Lines 520 to 570. Test your changes.)",
      "Run some practice CARDS before starting to learn and test the method.",
      "",
      "With SCORECARDS for each foursome, use MENU ITEM 3 to score.",
      "Have someone call scores to you from the cards. ",
      "Enter a player NUMBER (sequential number from 1), PLAYER NAME, CLASS",
      "and the SCORES for each hole. At each 20th player, create a backup ",
      "diskfile. Files are on Drive A:. Suggested filenames are 20, 40 etc.",
      "To end entry, or at the last player enter 'END' to RETURN TO MENU.",
      "SAVE FILES-MENU 4,to prevent a lot of re-entering in case of failure",
      "RETRIEVE your file from disk use ITEM 5. To VIEW DATA entered USE 6",
      "To PRINT the scores entered USE 7. To find TOURNAMENT WINNERS USE 8. ",
      "Ensure your printer is connected and working before using 7 OR 8. ",
      "To sort and print Players in NET SCORE sequence, run 'callaway results'.",
      "To see the files available on diskette drive A:, use ITEM 9.",
      "Menu ITEM 10 will EXIT the routine. Usually at the end of the day.",
      "PRACTICE a few entries to ensure everything is working well.",
      "For MORE DETAILS see file 'KORVANTE.DOC'.     E N J O Y !!!",
  };
}

TEST(InstructionsTest, ShowsTheTextAndThePromptInColumnFiftyThenTheMenuAgain) {
  // Any answer without a comma continues, the empty one included. The
  // quoted one fills the line to column 80.
  for (const char* answer : {"", "GO ON", "\"A,B\""}) {
    ScriptedSession session;
    session.keyboard.type({"1", answer});
    EXPECT_EQ(0, session.run()) << answer;

    Lines expected = instructionLines();
    // 49 spaces, 26 characters of prompt and the 5 of "A,B" with its quotes make 80.
    expected.push_back(std::string(49, ' ') + kPrompt + answer);
    std::vector<Lines> shown = session.screens();
    ASSERT_EQ(3u, shown.size()) << answer;
    EXPECT_EQ(expected, shown[1]) << answer;
    EXPECT_EQ(kMenuHeader, shown[2][0]) << answer;
  }
}

TEST(InstructionsTest, AnAnswerWithACommaIsAskedForAgain) {
  ScriptedSession session;
  session.keyboard.type({"1", "A,B", ""});
  EXPECT_EQ(0, session.run());

  Lines expected = instructionLines();
  // Only the first prompt is indented; the repeated one comes from inputText, which is not given
  // the tab. The empty answer after it adds no text.
  expected.insert(expected.end(),
                  {std::string(49, ' ') + kPrompt + "A,B", "", "Redo from start", kPrompt});
  std::vector<Lines> shown = session.screens();
  ASSERT_EQ(3u, shown.size());
  EXPECT_EQ(expected, shown[1]);
  EXPECT_EQ(kMenuHeader, shown[2][0]);
}

// An operator who does what the screen says reaches the choice it names.
TEST(InstructionsTest, TheChoicesNamedAreTheMenusOwn) {
  struct Case {
    int line;               // of the text, from 1
    std::string lastShown;  // the last line of the screen the choice leads to
    std::size_t screens;    // shown in all: menu, instructions, menu, the choice...
  } cases[] = {
      {20, "READY TO CONTINUE? - PRESS RETURN ", 4},
      // The exit: the program ends with nothing more on the screen.
      {21, "ENTER YOUR SELECTION:   10", 3},
  };
  for (const Case& c : cases) {
    const std::string text = instructionLines()[c.line - 1];
    std::size_t at = text.find("ITEM ");
    ASSERT_NE(std::string::npos, at) << text;
    std::string choice = text.substr(at + 5, text.find_first_not_of("0123456789", at + 5) - at - 5);
    ScriptedSession session;
    // Without a file, choice 9 would show the error and its own prompt instead of the listing.
    session.files.files["DAY1.CSV"] = "x";
    // The empty line leaves the instructions. Nothing follows the choice, so the file list is
    // still at its prompt when the input ends.
    session.keyboard.type({"1", "", choice});
    EXPECT_EQ(0, session.run()) << text;
    std::vector<Lines> shown = session.screens();
    ASSERT_EQ(c.screens, shown.size()) << text;
    // Blank lines at the end are dropped, so that the last text shown is what is compared.
    Lines last = shown.back();
    while (!last.empty() && last.back().empty()) last.pop_back();
    ASSERT_FALSE(last.empty()) << text;
    EXPECT_EQ(c.lastShown, last.back()) << text;
  }
}

TEST(InstructionsTest, EndOfInputAtThePromptEndsTheProgram) {
  ScriptedSession session;
  session.keyboard.type({"1"});
  EXPECT_EQ(0, session.run());
  Lines expected = instructionLines();
  // The prompt stands without an answer, and no menu is drawn after it.
  expected.push_back(std::string(49, ' ') + kPrompt);
  EXPECT_EQ(expected, session.screenLines());
}

}  // namespace
