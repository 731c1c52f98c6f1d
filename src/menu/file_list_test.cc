#include "menu/file_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/scripted_session.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kMenuHeader = " AT  WITH  0 PLAYERS MAXIMUM";

TEST(FileListTest, ListsTheDirectoryAndWaitsForReturn) {
  ScriptedSession session;
  session.files.files["ROUND20.CSV"] = "x";
  session.files.files["DAY1.CSV"] = "x";
  session.files.files[".DAY1.CSV.tmp"] = "x";
  session.files.addDirectory("OLD");
  session.files.setFreeBytes(362496);
  session.keyboard.type({"9", ""});
  EXPECT_EQ(0, session.run());

  const Lines expected = {
      "/home/club/golf",
      "DAY1    .CSV      OLD         <DIR> ROUND20 .CSV      ",
      " 362496 Bytes free",
      "",
      "READY TO CONTINUE? - PRESS RETURN ",
  };
  std::vector<Lines> shown = session.screens();
  ASSERT_EQ(3u, shown.size());
  EXPECT_EQ(expected, shown[1]);
  EXPECT_EQ(kMenuHeader, shown[2][0]);
}

TEST(FileListTest, AnAnswerWithACommaIsAskedForAgain) {
  ScriptedSession session;
  session.files.files["DAY1.CSV"] = "x";
  session.keyboard.type({"9", "A,B", "OK"});
  EXPECT_EQ(0, session.run());

  const Lines expected = {
      "/home/club/golf",
      "DAY1    .CSV      ",
      " 1457664 Bytes free",
      "",
      "READY TO CONTINUE? - PRESS RETURN A,B",
      "",
      "Redo from start",
      "READY TO CONTINUE? - PRESS RETURN OK",
  };
  std::vector<Lines> shown = session.screens();
  ASSERT_EQ(3u, shown.size());
  EXPECT_EQ(expected, shown[1]);
  EXPECT_EQ(kMenuHeader, shown[2][0]);
}

TEST(FileListTest, AnEmptyDirectoryShowsTheErrorAndTheProgramGoesOn) {
  ScriptedSession session;
  session.program.state.tournament.tournamentTitle = "SPRING CUP";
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
