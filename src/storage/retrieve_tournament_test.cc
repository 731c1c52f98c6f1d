#include "storage/retrieve_tournament.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

const std::string kHeader = "T, 10 ,C, 72 ," + parFields();
const std::string kClosing = " 0 ,FINAL, 0 \r\n";

// A file of `players` records numbered 1 up, with or without its closing record.
std::string fileOfPlayers(const std::string& header, int players, bool closed) {
  std::string bytes = header;
  for (int i = 1; i <= players; ++i) {
    std::string number = std::to_string(i);
    bytes.append(" ").append(number).append(" ,P").append(number).append(", 1 ,");
    bytes += scoreFields();
  }
  return closed ? bytes + kClosing : bytes;
}

// The screen of a retrieve up to its prompt, for a directory holding `file`.
std::vector<std::string> listingAndPrompt(const std::string& file, const std::string& typed) {
  return {"", "/home/club/golf", file + std::string(18 - file.size(), ' '), " 1457664 Bytes free",
          "SELECT YOUR FILE FROM ABOVE:   " + typed};
}

TEST(RetrieveTournamentTest, WorkedExampleBeforeAnySetup) {
  ScriptedSession session;
  session.files.files["SPRING"] = springOpenFile();
  session.keyboard.type({"5", "SPRING"});

  EXPECT_EQ(0, session.run());

  EXPECT_EQ(listingAndPrompt("SPRING", "SPRING"), dialogueLines(session, "5"));
  State expected;
  setUpTournament(expected, "SPRING OPEN", "RIVERSIDE", 200);  // tables of 250 slots
  expected.tournament.maxPlayers = 10;
  enterSpringOpenCard(expected, 1, 0);
  enterSpringOpenCard(expected, 2, 1);
  enterSpringOpenCard(expected, 3, 2);
  expected.players.playerNumber[3] = 4;  // CARL DIX keeps his number in slot 3
  expected.players.playerName[4] = "FINAL";
  expected.tournament.lastSlot = 4;
  expected.slot = 0;
  expectSameState(expected, session.program.state);
  EXPECT_EQ(250, session.program.state.players.slotLimit);
  // The menu header shows the file's maxPlayers, not the tables' size.
  EXPECT_EQ("SPRING OPEN AT RIVERSIDE WITH  10 PLAYERS MAXIMUM", session.screenLines().front());
}

TEST(RetrieveTournamentTest, RoundTripThroughTheDialoguesReplacesALargerTournament) {
  ScriptedSession saving;
  State& saved = saving.program.state;
  setUpTournament(saved, "FALL, MIXED", "OAK, HILL", 8);
  saved.tournament.coursePar = 70.5f;
  saved.tournament.holePar[3] = -2;
  enterCard(saved, 1, "LEE, ANN", 2.5f, {-1, 2.5f, -0.125f, 1234, 0.5f, 6, -45.75f, 3, 4, 0.1f, 5,
                                         6, 7, 8, 9, 10, 11, 12},
            -1.5f);
  enterCard(saved, 2, "BOB KING", 4, {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, 0);
  enterCard(saved, 3, "  CY  ", 1, {6, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, 0.5f);
  saved.players.playerName[3] = "CY";  // outer blanks are not kept by a file
  saving.keyboard.type({"4", "RT"});
  saving.run();

  ScriptedSession loading;
  State& loaded = loading.program.state;
  setUpSpringOpen(loaded);
  for (int s = 6; s <= 9; ++s) {
    enterCard(loaded, s, "OLD", 1, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 12);
  }
  loaded.players.cappedScore[7][2] = 10;
  loaded.players.playerName[11] = "FINAL";
  loading.files.files = saving.files.files;
  loading.keyboard.type({"5", "RT", "4", "AGAIN"});
  loading.run();

  State expected = saved;
  expected.tournament.lastSlot = 4;        // the closing record's slot
  expected.players.playerName[5] = "FINAL";  // from the save after the retrieve
  expected.slot = loaded.slot;
  expected.className = loaded.className;
  expectSameState(expected, loaded);
  // Nothing of the earlier tournament comes back in a later save.
  EXPECT_EQ(loading.files.files["RT"], loading.files.files["AGAIN"]);
}

TEST(RetrieveTournamentTest, FailedRetrieveLeavesTheTournamentAsItWas) {
  struct Case {
    const char* what;
    const char* typed;
    std::string bytes;  // the file TOUR
    int readError;
    const char* text;
  } cases[] = {
      {"missing file", "NOSUCH", springOpenFile(), 0, "File not found"},
      {"empty name", "", springOpenFile(), 0, "Bad file name or number"},
      {"no access", "TOUR", springOpenFile(), EACCES, "Path/File access error"},
      {"cut inside the header", "TOUR", "T, 10 ,", 0, "Input past end of file"},
      {"cut inside the pars", "TOUR", "T, 10 ,C, 72 , 4 , 4 ,", 0, "Input past end of file"},
      {"cut inside a record", "TOUR", kHeader + " 1 ,ANN, 3 , 5 , 4 ,", 0,
       "Input past end of file"},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    setUpSpringOpen(session.program.state);
    session.files.files["TOUR"] = c.bytes;
    if (c.readError != 0) session.files.failNextRead(c.readError);
    State before = session.program.state;
    session.keyboard.type({"5", c.typed, ""});

    EXPECT_EQ(0, session.run()) << c.what;

    std::vector<std::string> expected = listingAndPrompt("TOUR", c.typed);
    expected.insert(expected.end(), {c.text, "", "PRESS RETURN TO CONTINUE"});
    EXPECT_EQ(expected, dialogueLines(session, "5")) << c.what;
    expectSameState(before, session.program.state);
    EXPECT_EQ(c.bytes, session.files.files["TOUR"]) << c.what;
    EXPECT_EQ("ENTER YOUR SELECTION:   ", session.allScreenLines().back()) << c.what;
  }
}

TEST(RetrieveTournamentTest, FailedFirstRetrieveLeavesEmptyTablesOf250Slots) {
  ScriptedSession session;
  session.files.files["CUT"] = "T, 10 ,C, 72 , 4 ,";
  session.keyboard.type({"5", "CUT", ""});

  session.run();

  State expected;
  expected.tournament.maxPlayers = 250;
  allocateTables(expected.tournament, expected.players);
  expectSameState(expected, session.program.state);
}

TEST(RetrieveTournamentTest, ReadsEveryRecordWhateverTheHeaderMaxPlayers) {
  ScriptedSession session;
  setUpTournament(session.program.state, "T", "C", 8);  // slots 0 to 10
  session.files.files["T"] = fileOfPlayers("T, 2 ,C, 72 ," + parFields(), 3, true);
  session.keyboard.type({"5", "T"});

  session.run();

  const State& state = session.program.state;
  EXPECT_EQ(2, state.tournament.maxPlayers);
  EXPECT_EQ(4, state.tournament.lastSlot);
  EXPECT_EQ((std::vector<std::string>{"", "P1", "P2", "P3", "FINAL", "", "", "", "", "", "", ""}),
            state.players.playerName);
}

TEST(RetrieveTournamentTest, FirstRetrieveMakesRoomForEveryRecord) {
  ScriptedSession saving;
  setUpTournament(saving.program.state, "BIG", "C", 240);  // 300 slots
  for (int s = 1; s <= 300; ++s) {
    enterCard(saving.program.state, s, "P", 1, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
              12);
  }
  saving.keyboard.type({"4", "BIG"});
  saving.run();

  ScriptedSession loading;
  loading.files.files = saving.files.files;
  loading.keyboard.type({"5", "BIG", "4", "AGAIN"});
  loading.run();

  const State& state = loading.program.state;
  EXPECT_EQ(301, state.players.slotLimit);  // 300 players and the closing record
  EXPECT_EQ(300, state.tournament.maxPlayers);
  EXPECT_EQ(301, state.tournament.lastSlot);
  EXPECT_EQ("FINAL", state.players.playerName[301]);
  EXPECT_EQ(saving.files.files["BIG"], loading.files.files["AGAIN"]);
}

TEST(RetrieveTournamentTest, RefusesAFileTooLargeForTheTables) {
  struct Case {
    int players;
    bool closed;
    bool fits;  // the tables hold slots 0 to 10
  } cases[] = {{9, true, true},    {10, false, true}, {10, true, true},
               {11, false, false}, {11, true, false}};
  for (const Case& c : cases) {
    ScriptedSession session;
    setUpSpringOpen(session.program.state);
    session.files.files["T"] = fileOfPlayers(kHeader, c.players, c.closed);
    State before = session.program.state;
    session.keyboard.type({"5", "T", ""});

    session.run();

    const State& state = session.program.state;
    if (c.fits) {
      // Ten players fill the tables: the closing record has no slot left
      // and no slot is named FINAL.
      int closing = c.closed && c.players < 10 ? 1 : 0;
      EXPECT_EQ(c.players + closing, state.tournament.lastSlot) << c.players;
      EXPECT_EQ("P" + std::to_string(c.players), state.players.playerName[c.players]) << c.players;
      EXPECT_EQ(closing == 1 ? "FINAL" : "", state.players.playerName[c.players + 1]) << c.players;
      continue;
    }
    std::vector<std::string> expected = listingAndPrompt("T", "T");
    expected.insert(expected.end(), {"FILE HAS MORE PLAYERS THAN THE TABLES HOLD - NOT RETRIEVED",
                                     "", "PRESS RETURN TO CONTINUE"});
    EXPECT_EQ(expected, dialogueLines(session, "5")) << c.players;
    expectSameState(before, state);
  }
}

TEST(RetrieveTournamentTest, CutRecordKeepsNoScoresOfTheSlotsEarlierPlayer) {
  ScriptedSession session;
  setUpSpringOpen(session.program.state);
  session.files.files["CUT"] = kHeader + " 1 ,ANN, 3 ," + scoreFields() + " 9 ,DAN, 4 ";
  session.keyboard.type({"5", "CUT"});

  session.run();

  const State& state = session.program.state;
  EXPECT_EQ(2, state.tournament.lastSlot);
  EXPECT_EQ(9, state.players.playerNumber[2]);
  EXPECT_EQ("DAN", state.players.playerName[2]);
  EXPECT_EQ(4, state.players.classCode[2]);
  EXPECT_FALSE(state.players.holdsCard(2));  // BOB KING's card is gone
  EXPECT_EQ(0, state.players.grossScore[2]);
  EXPECT_EQ("", state.players.playerName[3]);
}

TEST(RetrieveTournamentTest, AFailedListingStillAsksForTheFile) {
  ScriptedSession session;
  session.files.files[".HIDDEN"] = springOpenFile();  // not shown by the listing
  session.keyboard.type({"5", ".HIDDEN"});

  session.run();

  EXPECT_EQ((std::vector<std::string>{"", "/home/club/golf", "File not found",
                                      "SELECT YOUR FILE FROM ABOVE:   .HIDDEN"}),
            dialogueLines(session, "5"));
  EXPECT_EQ("SPRING OPEN", session.program.state.tournament.tournamentTitle);
  EXPECT_EQ(4, session.program.state.tournament.lastSlot);
}

}  // namespace
