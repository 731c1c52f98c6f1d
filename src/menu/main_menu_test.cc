#include "menu/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/screen_texts.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The menu screen below its header line, up to the prompt's line.
Lines menuBody() {
  Lines lines = {"", "", "SELECTION MENU              12-22-2026    14:05:09", "", ""};
  for (const char* line : kExpectedChoiceLines) lines.push_back(line);
  lines.push_back("");
  return lines;
}

// The whole menu screen with the given header lines, waiting at the prompt.
Lines menuScreen(const Lines& header) {
  Lines lines = header;
  for (const std::string& line : menuBody()) lines.push_back(line);
  lines.push_back(kMenuPrompt);
  return lines;
}

TEST(MainMenuTest, ShowsTheMenuRightAfterStartAndEndsAtTheEndOfInput) {
  ScriptedSession session;
  EXPECT_EQ(0, session.run());
  EXPECT_EQ(menuScreen({" AT  WITH  0 PLAYERS MAXIMUM"}), session.screenLines());
  EXPECT_EQ(1u, session.screens().size());
  EXPECT_EQ(28u, session.screenLines()[0].size());
}

TEST(MainMenuTest, HeaderShowsTitleCourseAndMaxPlayersAndBreaksWhereAnItemNoLongerFits) {
  struct Case {
    std::string title;
    std::string course;
    float maxPlayers;
    Lines header;
  };
  const std::string title50(50, 'T');
  const std::string title70(70, 'T');
  const std::string course30(30, 'C');
  const std::string name85(85, 'N');
  const Case cases[] = {
      {"SPRING CUP", "PINE HILLS", 125, {"SPRING CUP AT PINE HILLS WITH  125 PLAYERS MAXIMUM"}},
      // The course no longer fits after " AT " in column 54: it starts a line.
      {title50, course30, 125, {title50 + " AT ", course30 + " WITH  125 PLAYERS MAXIMUM"}},
      // " WITH " ends in column 80; the number with its blanks goes on.
      {title70, "", 250, {title70 + " AT  WITH ", " 250 PLAYERS MAXIMUM"}},
      // A title longer than a line is broken at column 80.
      {name85,
       "PINE",
       0,
       {name85.substr(0, 80), name85.substr(80) + " AT PINE WITH  0 PLAYERS MAXIMUM"}},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    session.program.state.tournament.tournamentTitle = c.title;
    session.program.state.tournament.courseName = c.course;
    session.program.state.tournament.maxPlayers = c.maxPlayers;
    EXPECT_EQ(0, session.run()) << c.title;
    EXPECT_EQ(menuScreen(c.header), session.screenLines()) << c.title;
  }
}

TEST(MainMenuTest, DispatchesOnTheNearestWholeNumberHalvesToEven) {
  enum Outcome { kInstructions, kFileList, kMenuAgain, kSetup, kExit, kNoTournament };
  struct Case {
    std::string answer;
    Outcome outcome;
  };
  const Case cases[] = {
      {"1", kInstructions}, {"1.4", kInstructions}, {"9", kFileList},    {"8.6", kFileList},
      {"9.4", kFileList},   {"0.5", kMenuAgain},    {"1.5", kSetup},  // setup, not the instructions
      {"2.5", kSetup},      {"6.4", kNoTournament}, {"0", kMenuAgain},   {"", kMenuAgain},
      {"11", kMenuAgain},   {"255", kMenuAgain},    {"256", kMenuAgain}, {"-1", kMenuAgain},
      {"-0.5", kMenuAgain}, {"10", kExit},          {"10.5", kExit},     {"9.5", kExit},
  };
  // The first line of the screen each choice leads to; setup opens with two
  // empty lines and its first prompt, where the input ends.
  const Lines firstLines[] = {
      {"SHORT INSTRUCTIONS FOR SCORING A TOURNAMENT USING THE CALLAWAY METHOD"},
      {"/home/club/golf"},
      {" AT  WITH  0 PLAYERS MAXIMUM"},
      {"", "", "THE TITLE OF YOUR TOURNAMENT:       "},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    session.files.files["DAY1.CSV"] = "";
    session.keyboard.type({c.answer});
    EXPECT_EQ(0, session.run()) << c.answer;
    std::vector<Lines> shown = session.screens();
    ASSERT_FALSE(shown.empty()) << c.answer;
    Lines menu = menuScreen({" AT  WITH  0 PLAYERS MAXIMUM"});
    menu.back() += c.answer;
    menu.push_back("");  // the line end after the answer
    if (c.outcome == kNoTournament) {
      // The listing, reached with 6.4, first asks for a tournament.
      menu.back() = "NO TOURNAMENT YET: SET UP (2) OR RETRIEVE (5) ONE FIRST";
      menu.insert(menu.end(), {"", "PRESS RETURN TO CONTINUE"});
      EXPECT_EQ(menu, shown[0]) << c.answer;
      continue;
    }
    if (c.outcome == kExit) {
      EXPECT_EQ(menu, shown[0]) << c.answer;
      EXPECT_EQ(1u, shown.size()) << c.answer;
      continue;
    }
    menu.pop_back();  // the next clear stands on that line
    EXPECT_EQ(menu, shown[0]) << c.answer;
    ASSERT_LE(2u, shown.size()) << c.answer;
    const Lines& expected = firstLines[c.outcome];
    ASSERT_LE(expected.size(), shown[1].size()) << c.answer;
    EXPECT_EQ(expected, Lines(shown[1].begin(), shown[1].begin() + expected.size())) << c.answer;
  }
}

// Choice 6 lists on the screen and 7 on the printer; a choice that only
// rounds to 6 or 7 reaches the listing, which lists on neither.
TEST(MainMenuTest, TheChoiceAsTypedSaysWhereTheListingGoes) {
  struct Case {
    std::string answer;
    bool onScreen;
    bool onPrinter;
  } cases[] = {
      {"6", true, false},    {"7", false, true},    {"6.4", false, false},
      {"5.5", false, false}, {"7.4", false, false},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    fillSampleTournament(session.program.state);
    session.keyboard.type({c.answer, "1,10", ""});
    EXPECT_EQ(0, session.run()) << c.answer;
    bool shown = false;
    for (const std::string& line : session.allScreenLines()) {
      shown = shown || line.find("ANN SMITH") != std::string::npos;
    }
    EXPECT_EQ(c.onScreen, shown) << c.answer;
    EXPECT_EQ(c.onPrinter, session.printer.bytes().find("ANN SMITH") != std::string::npos)
        << c.answer;
  }
}

TEST(MainMenuTest, AnAnswerThatIsNoNumberIsAskedForAgainOnTheSameScreen) {
  ScriptedSession session;
  session.keyboard.type({"abc", "12abc", "1,2", "1E40", "9"});
  EXPECT_EQ(0, session.run());
  Lines expected = menuScreen({" AT  WITH  0 PLAYERS MAXIMUM"});
  expected.back() += "abc";
  expected.insert(expected.end(), {"", "Redo from start", kMenuPrompt + "12abc"});
  expected.insert(expected.end(), {"", "Redo from start", kMenuPrompt + "1,2"});
  expected.insert(expected.end(), {"", "Redo from start", kMenuPrompt + "1E40"});
  expected.insert(expected.end(), {"", "Overflow", "Redo from start", kMenuPrompt + "9"});
  std::vector<Lines> shown = session.screens();
  ASSERT_EQ(2u, shown.size());
  EXPECT_EQ(expected, shown[0]);
  EXPECT_EQ("/home/club/golf", shown[1][0]);  // the answer finally taken: 9
}

}  // namespace
