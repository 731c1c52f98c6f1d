/*
 * Runs the whole program from typed keys against a scripted directory and compares the screens it
 * showed. Choice 9 is typed at the menu, so screen 0 is the menu, 1 the listing or the error, and
 * 2 the menu again.
 */
#include "menu/file_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testing/scripted_session.h"

namespace {

using Lines = std::vector<std::string>;

// Title and course are empty before a setup, which leaves the gaps around AT and WITH.
const std::string kMenuHeader = " AT  WITH  0 PLAYERS MAXIMUM";

TEST(FileListTest, ListsTheDirectoryAndWaitsForALineWithoutAComma) {
  struct Case {
    std::vector<std::string> files;  // a name ending in "/" is a directory
    std::uint64_t freeBytes;
    std::vector<std::string> answers;
    Lines screen;
  };
  // The first case gives names out of order and one that begins with a dot: the listing is sorted,
  // leaves that one out and fills 18 columns for each name. In the second the comma makes "A,B"
  // two values where one is asked, so the prompt comes again.
  const Case cases[] = {
      {{"ROUND20.CSV", "DAY1.CSV", ".DAY1.CSV.tmp", "OLD/"},
       362496,
       {""},
       {
           "/home/club/golf",
           "DAY1    .CSV      OLD         <DIR> ROUND20 .CSV      ",
           " 362496 Bytes free",
           "",
           "READY TO CONTINUE? - PRESS RETURN ",
       }},
      {{"DAY1.CSV"},
       1457664,
       {"A,B", "OK"},
       {
           "/home/club/golf",
           "DAY1    .CSV      ",
           " 1457664 Bytes free",
           "",
           "READY TO CONTINUE? - PRESS RETURN A,B",
           "",
           "Redo from start",
           "READY TO CONTINUE? - PRESS RETURN OK",
       }},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    session.files.setFreeBytes(c.freeBytes);
    for (const std::string& name : c.files) {
      if (name.back() == '/') {
        session.files.addDirectory(name.substr(0, name.size() - 1));
      } else {
        session.files.files[name] = "x";
      }
    }
    // No exit is typed: the run ends with status 0 when the input runs out at the second menu.
    std::vector<std::string> typed = {"9"};
    typed.insert(typed.end(), c.answers.begin(), c.answers.end());
    session.keyboard.type(typed);
    EXPECT_EQ(0, session.run()) << c.screen[1];

    std::vector<Lines> shown = session.screens();
    ASSERT_EQ(3u, shown.size()) << c.screen[1];
    EXPECT_EQ(c.screen, shown[1]);
    EXPECT_EQ(kMenuHeader, shown[2][0]) << c.screen[1];
  }
}

TEST(FileListTest, AnEmptyDirectoryShowsTheErrorAndTheProgramGoesOn) {
  ScriptedSession session;
  session.program.state.tournament.tournamentTitle = "SPRING CUP";
  // The first empty line answers the error, the second the instructions, so there are five
  // screens: menu, error, menu, instructions, menu.
  session.keyboard.type({"9", "", "1", ""});
  EXPECT_EQ(0, session.run());

  const Lines expected = {
      "/home/club/golf",
      "File not found",
      "",
      "PRESS RETURN TO CONTINUE",
  };
  std::vector<Lines> shown = session.screens();
  ASSERT_EQ(5u, shown.size());
  EXPECT_EQ(expected, shown[1]);
  EXPECT_EQ("SPRING CUP AT  WITH  0 PLAYERS MAXIMUM", shown[2][0]);
  EXPECT_EQ("SHORT INSTRUCTIONS FOR SCORING A TOURNAMENT USING THE CALLAWAY METHOD", shown[3][0]);
  EXPECT_EQ("SPRING CUP AT  WITH  0 PLAYERS MAXIMUM", shown[4][0]);
  EXPECT_EQ("SPRING CUP", session.program.state.tournament.tournamentTitle);
}

}  // namespace
