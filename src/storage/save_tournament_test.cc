#include "storage/save_tournament.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "testing/scripted_session.h"
#include "testing/state_checks.h"
#include "testing/tournament_fixture.h"

namespace {

const std::string kPars = parFields();

std::vector<std::string> fileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(bytes.size(), start) << "bytes after the last line end";
  return lines;
}

TEST(SaveTournamentTest, WorkedExampleThroughTheMenu) {
  ScriptedSession session;
  setUpSpringOpen(session.program.state);
  State expected = session.program.state;
  expected.players.playerName[6] = "FINAL";
  session.keyboard.type({"4", "SPRING"});

  EXPECT_EQ(0, session.run());

  EXPECT_EQ(std::vector<std::string>{"ENTER THE FILENAME TO BE STORED:   SPRING"},
            dialogueLines(session, "4"));
  ASSERT_EQ(1u, session.files.files.count("SPRING"));
  const std::string& bytes = session.files.files["SPRING"];
  EXPECT_EQ(springOpenFile(), bytes);
  std::vector<std::string> lines = fileLines(bytes);
  const std::size_t lengths[] = {215, 113, 113, 13};
  ASSERT_EQ(4u, lines.size());
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lengths[i], lines[i].size()) << i;
    EXPECT_EQ(' ', lines[i].back()) << i;
  }
  expectSameState(expected, session.program.state);
  EXPECT_EQ("ENTER YOUR SELECTION:   ", session.allScreenLines().back());
}

// The same tournament typed at the keyboard: setup, the cards through score
// entry (NO at slot 3, player 4 typed at the number prompt, END at slot 5),
// then the save from the menu.
TEST(SaveTournamentTest, WorkedExampleTypedThroughTheDialogues) {
  ScriptedSession session;
  std::vector<std::string> keys = springOpenKeys();
  keys.insert(keys.end(), {"4", "SPRING"});
  session.keyboard.type(keys);

  EXPECT_EQ(0, session.run());

  EXPECT_EQ((std::map<std::string, std::string>{{"SPRING", springOpenFile()}}),
            session.files.files);
  EXPECT_EQ(5, session.program.state.tournament.lastSlot);
  EXPECT_EQ("END", session.program.state.players.playerName[5]);
  EXPECT_EQ("FINAL", session.program.state.players.playerName[6]);
}

TEST(SaveTournamentTest, NoCardWritesOneLineOfTwentyFiveFields) {
  ScriptedSession session;
  State& state = session.program.state;
  makeTournament(state, "SPRING OPEN", "RIVERSIDE", 8);
  // A card whose hole-1 score is 0 is no card, whatever its other holes hold.
  state.players.playerNumber[2] = 2;
  state.players.playerName[2] = "ANN LEE";
  state.players.holeScore[2][2] = 5;
  state.tournament.lastSlot = 3;
  session.keyboard.type({"4", "EMPTY"});

  session.run();

  const std::string& bytes = session.files.files["EMPTY"];
  EXPECT_EQ("SPRING OPEN, 10 ,RIVERSIDE, 72 ," + kPars + " 0 ,FINAL, 0 \r\n", bytes);
  EXPECT_EQ(24, std::count(bytes.begin(), bytes.end(), ','));
  EXPECT_EQ(1u, fileLines(bytes).size());
  EXPECT_EQ("FINAL", state.players.playerName[4]);
}

TEST(SaveTournamentTest, FinalIsStoredInTheSlotAfterLastSlot) {
  struct Case {
    float lastSlot;
    int finalSlot;
  } cases[] = {{0, 1}, {5, 6}, {10, 11}};  // slot 11 exists only in playerName
  for (const Case& c : cases) {
    ScriptedSession session;
    State& state = session.program.state;
    makeTournament(state, "T", "C", 8);
    state.tournament.lastSlot = c.lastSlot;
    State expected = state;
    expected.players.playerName[c.finalSlot] = "FINAL";
    session.keyboard.type({"4", "T1"});
    session.run();
    expectSameState(expected, state);
  }
}

TEST(SaveTournamentTest, BeforeAnySetupOrRetrieveSaysSoAndWritesNothing) {
  ScriptedSession session;
  session.keyboard.type({"4", ""});

  EXPECT_EQ(0, session.run());

  EXPECT_EQ((std::vector<std::string>{"NO TOURNAMENT YET: SET UP (2) OR RETRIEVE (5) ONE FIRST", "",
                                      "PRESS RETURN TO CONTINUE"}),
            dialogueLines(session, "4"));
  EXPECT_TRUE(session.files.files.empty());
  expectSameState(State{}, session.program.state);
  EXPECT_EQ("ENTER YOUR SELECTION:   ", session.allScreenLines().back());
}

TEST(SaveTournamentTest, FailedWriteShowsTheErrorAndChangesNothing) {
  struct Case {
    int errorNumber;  // 0: none injected
    const char* name;
    const char* text;
  } cases[] = {
      {ENOSPC, "DAY1", "Disk full"},
      {EROFS, "DAY1", "Permission denied"},
      {EACCES, "DAY1", "Path/File access error"},
      {0, "", "Bad file name or number"},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    setUpSpringOpen(session.program.state);
    session.files.files["DAY1"] = "THE EARLIER FILE\r\n";
    State before = session.program.state;
    if (c.errorNumber != 0) session.files.failNextReplace(c.errorNumber);
    session.keyboard.type({"4", c.name, ""});

    EXPECT_EQ(0, session.run()) << c.text;

    EXPECT_EQ((std::vector<std::string>{"ENTER THE FILENAME TO BE STORED:   " + std::string(c.name),
                                        c.text, "", "PRESS RETURN TO CONTINUE"}),
              dialogueLines(session, "4"))
        << c.text;
    EXPECT_EQ((std::map<std::string, std::string>{{"DAY1", "THE EARLIER FILE\r\n"}}),
              session.files.files)
        << c.text;
    expectSameState(before, session.program.state);
    EXPECT_EQ("ENTER YOUR SELECTION:   ", session.allScreenLines().back()) << c.text;
  }
}

TEST(SaveTournamentTest, SaveAfterADiskFullReplacesTheEarlierFile) {
  ScriptedSession session;
  setUpSpringOpen(session.program.state);
  session.files.files["DAY1"] = "THE EARLIER FILE\r\n";
  session.files.failNextReplace(ENOSPC);
  session.keyboard.type({"4", "DAY1", "", "4", "DAY1"});

  session.run();

  EXPECT_EQ((std::map<std::string, std::string>{{"DAY1", springOpenFile()}}), session.files.files);
  EXPECT_EQ("FINAL", session.program.state.players.playerName[6]);
}

}  // namespace
