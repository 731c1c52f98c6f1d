#include "storage/retrieve_tournament.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "testing/scripted_session.h"
#include "testing/state_checks.h"
#include "testing/tournament_fixture.h"
#include "text/typed_text.h"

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
  session.keyboard.type({"5", "SPRING", "4", "AGAIN"});

  EXPECT_EQ(0, session.run());

  EXPECT_EQ(listingAndPrompt("SPRING", "SPRING"), dialogueLines(session, "5"));
  State expected;
  makeTournament(expected, "SPRING OPEN", "RIVERSIDE", 200);  // tables of 250 slots
  expected.tournament.maxPlayers = 10;
  scoreSpringOpenCard(expected, 1, 0);
  scoreSpringOpenCard(expected, 2, 1);
  scoreSpringOpenCard(expected, 4, 2);  // CARL DIX at his number, slot 3 empty
  expected.players.playerName[5] = "FINAL";
  expected.players.playerName[6] = "FINAL";  // from the save after the retrieve
  expected.tournament.lastSlot = 5;
  expected.slot = 0;
  expectSameState(expected, session.program.state);
  EXPECT_EQ(250, session.program.state.players.slotLimit);
  // The menu header shows the file's maxPlayers, not the tables' size.
  EXPECT_EQ("SPRING OPEN AT RIVERSIDE WITH  10 PLAYERS MAXIMUM", session.screenLines().front());
  // Saved again, the file is the same byte for byte.
  EXPECT_EQ(springOpenFile(), session.files.files["AGAIN"]);
}

// Typing the number of a card not yet in after a retrieve reaches an empty
// slot, and a correction of a card reaches that card: no card is replaced
// by another player's, and no number is saved twice.
TEST(RetrieveTournamentTest, CardsTypedAfterARetrieveGoToTheirNumbers) {
  ScriptedSession session;
  makeTournament(session.program.state, "GAP", "C", 12);
  scoreCard(session.program.state,
            {1, "AAA ONE", 1, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 12});
  scoreCard(session.program.state,
            {3, "CCC THREE", 1, {6, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 12});
  session.program.state.tournament.lastSlot = 4;
  session.keyboard.type({"4", "GAP"});
  session.run();

  ScriptedSession later;
  later.files.files = session.files.files;
  later.keyboard.type({"5", "GAP", "3", "2", "NO", "3", "3", "NO"});
  later.run();

  // The player line after each number typed.
  std::vector<std::string> playerLines;
  const std::vector<std::string> lines = later.allScreenLines();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].starts_with("PLAYER NUMBER  (END - TO EXIT)  ")) {
      playerLines.push_back(lines[i + 1]);
    }
  }
  EXPECT_EQ((std::vector<std::string>{"PLAYER #  2 IS ", "PLAYER #  3 IS CCC THREE"}), playerLines);
  const PlayerTable& p = later.program.state.players;
  EXPECT_FALSE(p.holdsCard(2));
  EXPECT_EQ("CCC THREE", p.playerName[3]);
  EXPECT_EQ("FINAL", p.playerName[4]);
}

TEST(RetrieveTournamentTest, RoundTripThroughTheDialoguesReplacesALargerTournament) {
  ScriptedSession saving;
  State& saved = saving.program.state;
  makeTournament(saved, "FALL, MIXED", "OAK, HILL", 8);
  saved.tournament.coursePar = 70.5f;
  saved.tournament.holePar[3] = -2;
  scoreCard(saved,
            {1,
             "LEE, ANN",
             2.5f,
             {-1, 2.5f, -0.125f, 1234, 0.5f, 6, -45.75f, 3, 4, 0.1f, 5, 6, 7, 8, 9, 10, 11, 12},
             -1.5f});
  scoreCard(saved, {2, "BOB KING", 4, {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, 0});
  scoreCard(saved, {3, "  CY  ", 1, {6, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, 0.5f});
  saved.players.playerName[3] = "CY";  // outer blanks are not kept by a file
  saving.keyboard.type({"4", "RT"});
  saving.run();

  ScriptedSession loading;
  State& loaded = loading.program.state;
  setUpSpringOpen(loaded);
  for (int s = 6; s <= 9; ++s) {
    scoreCard(loaded, {s, "OLD", 1, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 12});
  }
  loaded.players.cappedScore[7][2] = 10;
  loaded.players.playerName[11] = "FINAL";
  loading.files.files = saving.files.files;
  loading.keyboard.type({"5", "RT", "4", "AGAIN"});
  loading.run();

  State expected = saved;
  expected.tournament.lastSlot = 4;          // the closing record's slot
  expected.players.playerName[5] = "FINAL";  // from the save after the retrieve
  expected.slot = loaded.slot;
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

// A failed first retrieve makes no tables, so a setup after it sizes them as
// if it came first.
TEST(RetrieveTournamentTest, FailedFirstRetrieveChangesNothing) {
  ScriptedSession session;
  session.files.files["CUT"] = "T, 10 ,C, 72 , 4 ,";
  session.keyboard.type({"5", "CUT", "", "5", "NOSUCH", ""});

  session.run();

  expectSameState(State(), session.program.state);
  EXPECT_EQ(" AT  WITH  0 PLAYERS MAXIMUM", session.screenLines().front());
  EXPECT_TRUE(session.journal.journals.empty());

  ScriptedSession setUp;
  setUp.files.files["CUT"] = "T, 10 ,C, 72 , 4 ,";
  setUp.keyboard.type({"5", "CUT", ""});
  setUp.keyboard.type(springOpenSetupKeys());
  setUp.run();
  ScriptedSession setUpOnly;
  setUpOnly.keyboard.type(springOpenSetupKeys());
  setUpOnly.run();
  expectSameState(setUpOnly.program.state, setUp.program.state);
}

TEST(RetrieveTournamentTest, ReadsEveryRecordWhateverTheHeaderMaxPlayers) {
  ScriptedSession session;
  makeTournament(session.program.state, "T", "C", 8);  // slots 0 to 10
  session.files.files["T"] = fileOfPlayers("T, 2 ,C, 72 ," + parFields(), 3, true);
  session.keyboard.type({"5", "T"});

  session.run();

  const State& state = session.program.state;
  EXPECT_EQ(2, state.tournament.maxPlayers);
  EXPECT_EQ(4, state.tournament.lastSlot);
  EXPECT_EQ((std::vector<std::string>{"", "P1", "P2", "P3", "FINAL", "", "", "", "", "", "", ""}),
            state.players.playerName);
}

// The menu shows the header's players maximum; every number up to it can
// then be typed, whether the tables were made by the retrieve or before.
TEST(RetrieveTournamentTest, EveryNumberUpToTheHeadersMaximumCanBeTyped) {
  struct Case {
    int setUpFor;  // players at setup before the retrieve; 0: no setup
  } cases[] = {{0}, {8}};
  for (const Case& c : cases) {
    ScriptedSession session;
    if (c.setUpFor > 0) makeTournament(session.program.state, "T", "C", c.setUpFor);
    session.files.files["T"] = fileOfPlayers("T, 312 ,C, 72 ," + parFields(), 2, true);
    session.keyboard.type({"5", "T", "3", "312", "NO"});
    session.run();

    std::vector<std::vector<std::string>> shown = session.screens();
    // [0] the menu and the retrieve, [1] the menu, [2] score entry, [3] the menu.
    ASSERT_EQ(4u, shown.size()) << c.setUpFor;
    EXPECT_EQ("T AT C WITH  312 PLAYERS MAXIMUM", shown[1][0]) << c.setUpFor;
    EXPECT_EQ(
        (std::vector<std::string>{"PLAYER NUMBER  (END - TO EXIT)  312", "PLAYER #  312 IS ",
                                  "ENTER PLAYER`S NAME ('END' TO STOP, 'NO' = NO CHANGE) NO"}),
        shown[2])
        << c.setUpFor;
    EXPECT_EQ(312, session.program.state.players.slotLimit) << c.setUpFor;
  }
}

TEST(RetrieveTournamentTest, FirstRetrieveMakesRoomForEveryRecord) {
  ScriptedSession saving;
  makeTournament(saving.program.state, "BIG", "C", 240);  // 300 slots
  for (int s = 1; s <= 300; ++s) {
    scoreCard(saving.program.state,
              {s, "P", 1, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 12});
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

TEST(RetrieveTournamentTest, TablesTooSmallForTheFileGrow) {
  struct Case {
    int players;
    bool closed;
    int slotLimit;  // the tables hold slots 0 to 10 before
  } cases[] = {{9, true, 10}, {10, false, 10}, {10, true, 11}, {11, false, 11}, {12, true, 13}};
  for (const Case& c : cases) {
    ScriptedSession session;
    setUpSpringOpen(session.program.state);
    session.files.files["T"] = fileOfPlayers(kHeader, c.players, c.closed);
    session.keyboard.type({"5", "T", "4", "AGAIN"});

    session.run();

    const State& state = session.program.state;
    int closing = c.closed ? 1 : 0;
    EXPECT_EQ(c.slotLimit, state.players.slotLimit) << c.players;
    EXPECT_EQ(c.players + closing, state.tournament.lastSlot) << c.players;
    for (int s = 1; s <= c.players; ++s) {
      // Appended rather than "P" + std::to_string(s): GCC 12 at -O3 warns
      // falsely (-Wrestrict) on a literal before a temporary string.
      EXPECT_EQ(std::string("P").append(std::to_string(s)), state.players.playerName[s])
          << c.players;
    }
    // The save after the retrieve names the slot after lastSlot.
    EXPECT_EQ("FINAL", state.players.playerName[c.players + closing + 1]) << c.players;
    EXPECT_EQ(fileOfPlayers(kHeader, c.players, true), session.files.files["AGAIN"]) << c.players;
  }
}

// A file is refused as soon as the reading meets a player that no tables
// could hold a slot for, before it finds out whether the rest of the file
// is whole.
TEST(RetrieveTournamentTest, RefusesAFileAtTheFirstPlayerBeyondTheMostSlots) {
  // Every record of commas alone is a player numbered 0.
  const std::string commas = kHeader + std::string(26 * (kMaxSlots + 1) + 5, ',');
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"commas alone after the header", commas},
      {"then a cut inside a record", commas + " 12 ,P12, 1 , 5 ,"},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    setUpSpringOpen(session.program.state);  // slots 0 to 10
    session.files.files["T"] = c.bytes;
    State before = session.program.state;
    session.keyboard.type({"5", "T", ""});

    session.run();

    std::vector<std::string> expected = listingAndPrompt("T", "T");
    expected.insert(expected.end(), {"FILE HAS MORE PLAYERS THAN THE TABLES HOLD - NOT RETRIEVED",
                                     "", "PRESS RETURN TO CONTINUE"});
    EXPECT_EQ(expected, dialogueLines(session, "5")) << c.what;
    expectSameState(before, session.program.state);
  }
}

TEST(RetrieveTournamentTest, CutRecordKeepsNoScoresOfTheSlotsEarlierPlayer) {
  ScriptedSession session;
  setUpSpringOpen(session.program.state);
  session.files.files["CUT"] = kHeader + " 1 ,ANN, 3 ," + scoreFields() + " 2 ,DAN, 4 ";
  session.keyboard.type({"5", "CUT"});

  session.run();

  const State& state = session.program.state;
  EXPECT_EQ(2, state.tournament.lastSlot);
  EXPECT_EQ(2, state.players.playerNumber[2]);
  EXPECT_EQ("DAN", state.players.playerName[2]);
  EXPECT_EQ(4, state.players.classCode[2]);
  EXPECT_FALSE(state.players.holdsCard(2));  // BOB KING's card is gone
  EXPECT_EQ(0, state.players.grossScore[2]);
  EXPECT_EQ("", state.players.playerName[3]);
}

std::set<std::string> fileNames(const ScriptedSession& session) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : session.files.files) names.insert(name);
  return names;
}

// Every byte of `bytes` that is a control character other than those in
// `allowed` (the line ends and the clear of the device).
std::string controlCharactersIn(const std::string& bytes, const std::string& allowed) {
  std::string found;
  for (char c : bytes) {
    if (isControlCharacter(c) && allowed.find(c) == std::string::npos) found.push_back(c);
  }
  return found;
}

// A file with escape sequences in its texts (a window title, a clipboard
// write, a clear and a colour) and a name of a megabyte: what is retrieved
// is what a typed text can hold, control characters shown as "?", and
// nothing that the menu, the listing or the report show or print holds a
// control character. The file itself is not changed.
TEST(RetrieveTournamentTest, HostileTextsAreCutAndShownWithoutControlCharacters) {
  const std::string name = "\x1b[31m" + std::string(1 << 20, 'N');
  const std::string bytes =
      "\x1b]0;OWNED\x07OPEN\x1b]52;c;SGVsbG8=\x07, 10 ,\"\x1b[2JRIVER\r\nSIDE\", 72 ," +
      parFields() + " 1 ," + name + ", 1 ," + scoreFields() + kClosing;
  ScriptedSession session;
  session.files.files["T"] = bytes;
  session.keyboard.type({"5", "T", "6", "1,1", "", "7", "1,1", "8", "10"});

  EXPECT_EQ(0, session.run());

  const State& state = session.program.state;
  EXPECT_EQ("?]0;OWNED?OPEN?]52;c;SGVsbG8=?", state.tournament.tournamentTitle);
  EXPECT_EQ("?[2JRIVER??SIDE", state.tournament.courseName);
  EXPECT_EQ("?[31m" + std::string(250, 'N'), state.players.playerName[1]);
  EXPECT_EQ(90, state.players.grossScore[1]);  // the fields after the name in their places
  EXPECT_EQ("FINAL", state.players.playerName[2]);
  EXPECT_EQ(bytes, session.files.files["T"]);
  EXPECT_EQ("", controlCharactersIn(session.screen.bytes(), "\n\f"));
  EXPECT_EQ("", controlCharactersIn(session.printer.bytes(), "\r\n"));
  EXPECT_NE(std::string::npos, session.printer.bytes().find("?[31mNNNN"));
}

// Control characters typed through a pipe (a Ctrl-Z, a carriage return,
// a NUL) never reach a name or a file name, so every card saved reads back
// and is saved under the name shown.
TEST(RetrieveTournamentTest, ControlCharactersTypedAreDroppedSoTheSavedFileReadsBack) {
  struct Case {
    std::string typedName;
    std::string typedFile;
    std::string name;
    std::string file;
  } cases[] = {
      {"AL\x1aX", "F1", "ALX", "F1"},
      {"A\"B\rC", "F1", "A\"BC", "F1"},
      {"ANN\x1b[2J", std::string("F1\0.bak", 7), "ANN[2J", "F1.bak"},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    std::vector<std::string> keys = springOpenSetupKeys();
    keys.insert(keys.end(), {"3", "1", c.typedName, "1", "Y"});
    for (int h = 1; h <= 18; ++h) keys.push_back("5");
    keys.insert(keys.end(), {"Y", "END", "4", c.typedFile, "5", c.file, "4", "AGAIN"});
    session.keyboard.type(keys);

    session.run();

    EXPECT_EQ((std::set<std::string>{c.file, "AGAIN"}), fileNames(session)) << c.name;
    const State& state = session.program.state;
    EXPECT_EQ(c.name, state.players.playerName[1]) << c.name;
    EXPECT_EQ(90, state.players.grossScore[1]) << c.name;
    EXPECT_EQ("FINAL", state.players.playerName[2]) << c.name;
    EXPECT_EQ(session.files.files[c.file], session.files.files["AGAIN"]) << c.name;
  }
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
  EXPECT_EQ(5, session.program.state.tournament.lastSlot);
}

}  // namespace
