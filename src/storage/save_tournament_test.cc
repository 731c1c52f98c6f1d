#include "storage/save_tournament.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "io/text_file.h"
#include "storage/tournament_file.h"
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

// The keys of one card at the name prompt: name, class, the holes (par
// plus a pattern that `seed` shifts) and both confirmations, the second
// answered with `second`.
std::vector<std::string> cardKeys(const std::string& name, int classCode, int seed,
                                  const std::string& second = "Y") {
  std::vector<std::string> keys = {name, std::to_string(classCode), "Y"};
  const int pars[] = {4, 4, 3, 5, 4, 4, 3, 4, 5};
  for (int h = 0; h < 18; ++h) keys.push_back(std::to_string(pars[h % 9] + (seed + h) % 3));
  keys.push_back(second);
  return keys;
}

// The cards from `first` to `last` typed in a row, with the backup's
// name after every twentieth.
std::vector<std::string> cardsInARow(int first, int last) {
  std::vector<std::string> keys;
  for (int p = first; p <= last; ++p) {
    std::vector<std::string> card = cardKeys("PLAYER " + std::to_string(p), p % 4 + 1, p);
    keys.insert(keys.end(), card.begin(), card.end());
    if (p % 20 == 0) keys.push_back("B" + std::to_string(p));
  }
  return keys;
}

std::vector<std::string> setupKeys(int players) {
  std::vector<std::string> keys = {"2", "LONG DAY", std::to_string(players), "RIVERSIDE", "72"};
  for (int h = 0; h < 18; ++h)
    keys.push_back(std::to_string(std::array{4, 4, 3, 5, 4, 4, 3, 4, 5}[h % 9]));
  return keys;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> keys;
  for (const std::vector<std::string>& part : parts)
    keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

// Each save of a day typed at the keyboard, the automatic backups among
// them, holds what the whole writer writes of the tournament as it then
// stands: after cards in a row, a card typed again, cards stopped and
// rejected, a fractional player number, walk-ins that grow the tables into
// the next blocks, a retrieve and the cards after it. Each step stops where
// its last save has just been made.
TEST(SaveTournamentTest, EverySaveOfATypedDayIsWhatTheWholeWriterWrites) {
  struct Step {
    const char* what;
    std::vector<std::string> keys;
    std::vector<std::string> saved;
  } steps[] = {
      {"setup and 20 cards", joined({setupKeys(600), {"3", "1"}, cardsInARow(1, 20)}), {"B20"}},
      {"20 more", joined({{"3", "21"}, cardsInARow(21, 40)}), {"B40"}},
      {"card 15 typed again",
       joined({{"3", "15"}, cardKeys("FIFTEEN AGAIN", 2, 7), {"END", "4", "S3"}}),
       {"S3"}},
      {"card 25 stopped after a new name", {"3", "25", "NOT KEPT", "2", "S", "4", "S4"}, {"S4"}},
      {"card 30 rejected, then stopped",
       joined({{"3", "30"}, cardKeys("THIRTY", 1, 5, "N"), {"END", "4", "S5"}}),
       {"S5"}},
      {"a fractional player number",
       joined({{"3", "7.5"}, cardKeys("SEVEN AND A HALF", 3, 1), {"END", "4", "S6"}}),
       {"S6"}},
      {"walk-ins into the next blocks, a card far on",
       joined({setupKeys(1000), {"3", "1200"}, cardsInARow(1200, 1200)}),
       {"B1200"}},
      {"a retrieve", {"5", "S3", "4", "S8"}, {"S8"}},
      {"cards after the retrieve",
       joined({{"3", "41"}, cardsInARow(41, 60), {"END", "4", "S9"}}),
       {"B60", "S9"}},
  };
  ScriptedSession session;
  for (const Step& step : steps) {
    session.keyboard.type(step.keys);
    session.run();
    TextFileWriter whole;
    writeTournament(whole.device(), session.program.state.tournament,
                    session.program.state.players);
    const std::string& last = step.saved.back();
    ASSERT_EQ(1u, session.files.files.count(last)) << step.what;
    EXPECT_EQ(whole.bytes(), session.files.files[last]) << step.what;
  }
  // The backups in the middle of a step were what the last save of the
  // step wrote up to their last card.
  const std::string& b40 = session.files.files["B40"];
  const std::string& b20 = session.files.files["B20"];
  std::size_t end20 = b40.find("\r\n 21 ,");
  ASSERT_NE(std::string::npos, end20);
  EXPECT_EQ(b40.substr(0, end20 + 2), b20.substr(0, b20.rfind(" 0 ,FINAL")));
}

}  // namespace
