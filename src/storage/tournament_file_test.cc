#include "storage/tournament_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/text_file.h"
#include "storage/place_tournament.h"
#include "testing/tournament_fixture.h"
#include "text/typed_text.h"

namespace {

std::string writtenBytes(const State& state) {
  TextFileWriter writer;
  writeTournament(writer.device(), state.tournament, state.players);
  return writer.bytes();
}

// A save's bytes from the pieces savedFilePieces gives, joined.
std::string keptBytes(State& state, SavedRecords& memo) {
  std::string head;
  std::string tail;
  std::string bytes;
  for (std::string_view piece :
       savedFilePieces(state.tournament, state.players, memo, head, tail)) {
    bytes.append(piece);
  }
  return bytes;
}

const std::string kPars = parFields();
const std::string kHeader = "T, 10 ,C, 72 ," + kPars;
const std::string kScores = scoreFields();
const std::string kClosing = " 0 ,FINAL, 0 \r\n";

struct ExpectedRecord {
  float number;
  std::string name;
  float classCode;
  bool hasScores;
  float gross;
  float net;
};

TEST(TournamentFileTest, ReaderRules) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string error;  // empty: the file reads
    std::string title;
    float maxPlayers;
    std::string course;
    float coursePar;
    std::vector<ExpectedRecord> records;
    bool closed;
  } cases[] = {
      {"quoted texts keep their commas and blanks",
       "\"CUP, DAY 1\", 10 ,\"  RIVER, SIDE \", 72 ," + kPars + " 1 ,\"LEE, ANN\", 3 ," + kScores +
           kClosing,
       "",
       "CUP, DAY 1",
       10,
       "  RIVER, SIDE ",
       72,
       {{1, "LEE, ANN", 3, true, 90, 78}, {0, "FINAL", 0, false, 0, 0}},
       true},
      {"outer blanks are dropped, inner blanks kept",
       "   SPRING  OPEN   ,   10   ,  RIVER SIDE  ,72," + kPars + "  2  ,  BOB KING  ,  1  ," +
           kScores + kClosing,
       "",
       "SPRING  OPEN",
       10,
       "RIVER SIDE",
       72,
       {{2, "BOB KING", 1, true, 90, 78}, {0, "FINAL", 0, false, 0, 0}},
       true},
      {"a line end separates fields wherever it stands",
       "T\r\n 10 \r\nC\r\n 72 \r\n" + kPars + " 3 \r\nDAN\r\n 4 \r\n" + kScores +
           " 0 \r\nFINAL\r\n 0 \r\n",
       "",
       "T",
       10,
       "C",
       72,
       {{3, "DAN", 4, true, 90, 78}, {0, "FINAL", 0, false, 0, 0}},
       true},
      {"a number field gives the number it begins with, 0 for none or empty",
       "T, 10X ,C,ABC," + kPars + " 7Q ,ANN, 2.5Z ," + kScores + ",FINAL,\r\n",
       "",
       "T",
       10,
       "C",
       0,
       {{7, "ANN", 2.5f, true, 90, 78}, {0, "FINAL", 0, false, 0, 0}},
       true},
      {"Ctrl-Z ends the file after the closing record",
       kHeader + " 1 ,ANN, 3 ," + kScores + kClosing + "\x1a" + "GARBAGE",
       "",
       "T",
       10,
       "C",
       72,
       {{1, "ANN", 3, true, 90, 78}, {0, "FINAL", 0, false, 0, 0}},
       true},
      {"Ctrl-Z before the closing record hides it",
       kHeader + " 1 ,ANN, 3 ," + kScores + "\x1a" + kClosing,
       "",
       "T",
       10,
       "C",
       72,
       {{1, "ANN", 3, true, 90, 78}},
       false},
      {"a file without a closing record is read to its end",
       kHeader + " 1 ,ANN, 3 ," + kScores + " 2 ,BOB, 1 ," + kScores,
       "",
       "T",
       10,
       "C",
       72,
       {{1, "ANN", 3, true, 90, 78}, {2, "BOB", 1, true, 90, 78}},
       false},
      {"a file cut right after a record's third field",
       kHeader + " 1 ,ANN, 3 ," + kScores + " 3 ,DAN, 4 ",
       "",
       "T",
       10,
       "C",
       72,
       {{1, "ANN", 3, true, 90, 78}, {3, "DAN", 4, false, 0, 0}},
       false},
      {"a file cut after a record's third field and its line end",
       kHeader + " 3 ,DAN, 4 \r\n",
       "",
       "T",
       10,
       "C",
       72,
       {{3, "DAN", 4, false, 0, 0}},
       false},
      {"a file that ends after the pars has no records", kHeader, "", "T", 10, "C", 72, {}, false},
      {"nothing after the closing record is read",
       kHeader + kClosing + " 1 ,ANN, 3 ," + kScores,
       "",
       "T",
       10,
       "C",
       72,
       {{0, "FINAL", 0, false, 0, 0}},
       true},
      {"an empty file", "", "Input past end of file", "", 0, "", 0, {}, false},
      {"a file cut inside the header",
       "T, 10 ,C",
       "Input past end of file",
       "",
       0,
       "",
       0,
       {},
       false},
      {"a file cut inside the pars",
       "T, 10 ,C, 72 , 4 , 4 , 3 ",
       "Input past end of file",
       "",
       0,
       "",
       0,
       {},
       false},
      {"a file cut after a record's first field",
       kHeader + " 3 ,",
       "Input past end of file",
       "",
       0,
       "",
       0,
       {},
       false},
      {"a file cut after a record's second field",
       kHeader + " 3 ,DAN,",
       "Input past end of file",
       "",
       0,
       "",
       0,
       {},
       false},
      {"a file cut inside a record's scores",
       kHeader + " 3 ,DAN, 4 , 5 , 5 , 5 ,",
       "Input past end of file",
       "",
       0,
       "",
       0,
       {},
       false},
      {"a file cut inside a record's totals",
       kHeader + " 3 ,DAN, 4 ," + kScores.substr(0, kScores.find(" 90 ")),
       "Input past end of file",
       "",
       0,
       "",
       0,
       {},
       false},
  };
  for (const Case& c : cases) {
    TournamentFile file;
    IoStatus status = parseTournament(c.bytes, file);
    EXPECT_EQ(c.error, status.text()) << c.what;
    if (!c.error.empty()) continue;
    EXPECT_EQ(c.title, file.tournamentTitle) << c.what;
    EXPECT_EQ(c.maxPlayers, file.maxPlayers) << c.what;
    EXPECT_EQ(c.course, file.courseName) << c.what;
    EXPECT_EQ(c.coursePar, file.coursePar) << c.what;
    EXPECT_EQ(5, file.holePar[18]) << c.what;
    EXPECT_EQ(c.closed, file.closingRecordMet) << c.what;
    ASSERT_EQ(c.records.size(), file.records.size()) << c.what;
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      const ExpectedRecord& e = c.records[i];
      const PlayerRecord& r = file.records[i];
      EXPECT_EQ(e.number, r.playerNumber) << c.what << " record " << i;
      EXPECT_EQ(e.name, r.playerName) << c.what << " record " << i;
      EXPECT_EQ(e.classCode, r.classCode) << c.what << " record " << i;
      EXPECT_EQ(e.hasScores, r.hasScores) << c.what << " record " << i;
      EXPECT_EQ(e.gross, r.grossScore) << c.what << " record " << i;
      EXPECT_EQ(e.net, r.netScore) << c.what << " record " << i;
    }
  }
}

// The players that fit are read; the first record beyond them that is not
// the closing record refuses the file at once, whatever follows it.
TEST(TournamentFileTest, AFileWithMorePlayersThanTheLimitIsRefusedAtTheFirstOneTooMany) {
  const std::string player = " 1 ,ANN, 3 ," + kScores;
  struct Case {
    const char* what;
    std::string bytes;
    std::string error;    // with a limit of 3 players
    std::size_t records;  // read, when the file was refused too
  } cases[] = {
      {"three players and the closing record", kHeader + player + player + player + kClosing, "",
       4},
      {"three players without the closing record", kHeader + player + player + player, "", 3},
      {"a fourth player", kHeader + player + player + player + player + kClosing,
       std::string(kTooManyRecords), 4},
      {"a fourth player cut in its scores", kHeader + player + player + player + " 4 ,DAN, 1 , 5 ,",
       std::string(kTooManyRecords), 4},
      {"a megabyte of commas", kHeader + std::string(1 << 20, ','), std::string(kTooManyRecords),
       4},
  };
  for (const Case& c : cases) {
    TournamentFile file;
    EXPECT_EQ(c.error, parseTournament(c.bytes, file, 3).text()) << c.what;
    EXPECT_EQ(c.records, file.records.size()) << c.what;
  }
}

TEST(TournamentFileTest, OnlyTextsWithACommaOrALineEndAreQuoted) {
  struct Case {
    std::string title;
    std::string written;
    bool readsBack;  // a text that begins with a quote does not
  } cases[] = {
      {"SPRING OPEN", "SPRING OPEN", true},   {"CUP, DAY 1", "\"CUP, DAY 1\"", true},
      {"CUP\rDAY 1", "\"CUP\rDAY 1\"", true}, {"CUP\nDAY 1", "\"CUP\nDAY 1\"", true},
      {"CUP\r\n", "\"CUP\r\n\"", true},       {"\"OPEN\" CUP", "\"OPEN\" CUP", false},
      {"A;B \"C", "A;B \"C", true},           {"", "", true},
  };
  for (const Case& c : cases) {
    State state;
    makeTournament(state, c.title, "RIVERSIDE", 8);
    std::string bytes = writtenBytes(state);
    EXPECT_EQ(c.written + ", 10 ,RIVERSIDE, 72 ," + kPars + kClosing, bytes) << c.title;
    if (!c.readsBack) continue;
    // It reads back whole, the fields after it in their places; a line end
    // in it comes back as "?", as every control character read from a file.
    TournamentFile file;
    ASSERT_TRUE(parseTournament(bytes, file).isOk()) << c.title;
    std::string shown = c.title;
    replaceControlCharacters(shown);
    EXPECT_EQ(shown, file.tournamentTitle);
    EXPECT_EQ("RIVERSIDE", file.courseName) << c.title;
    EXPECT_EQ(10, file.maxPlayers) << c.title;
  }
}

// A player name that a save and a retrieve would turn into the closing
// record, checked against a real save and retrieve of a card of that name.
TEST(TournamentFileTest, NamesThatReadBackAsTheClosingRecord) {
  struct Case {
    std::string name;
    bool closes;
  } cases[] = {
      {"FINAL", true},     {"FINAL ", true},   {"  FINAL", true},
      {"\"FINAL\"", true}, {"final", false},   {"FINAL,", false},
      {"FINALS", false},   {"A FINAL", false}, {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.closes, readsBackAsClosingRecord(c.name)) << "[" << c.name << "]";
    State state;
    makeTournament(state, "CUP", "RIVERSIDE", 8);
    state.tournament.lastSlot = 2;
    for (int s = 1; s <= 2; ++s) {
      state.players.playerNumber[s] = static_cast<float>(s);
      state.players.classCode[s] = 1;
      for (int h = 1; h <= kHoles; ++h) state.players.holeScore[s][h] = 4;
    }
    state.players.playerName[1] = c.name;
    state.players.playerName[2] = "AFTER";
    TournamentFile file;
    ASSERT_TRUE(parseTournament(writtenBytes(state), file).isOk()) << "[" << c.name << "]";
    // Closed at the first record, or both cards and the closing record.
    EXPECT_EQ(c.closes ? 1u : 3u, file.records.size()) << "[" << c.name << "]";
  }
}

TEST(TournamentFileTest, ClosingRecordComesFromTheSlotAfterLastSlot) {
  struct Case {
    float lastSlot;
    const char* closing;
  } cases[] = {
      {0, " 1 ,FINAL, 4 \r\n"},   // slot 1, which score entry left without a card
      {5, " 6 ,FINAL, 2 \r\n"},   // slot 6
      {10, " 0 ,FINAL, 0 \r\n"},  // slot 11 exists only in playerName
      {12, " 0 ,FINAL, 0 \r\n"},  // beyond the tables: kept inside them
  };
  for (const Case& c : cases) {
    State state;
    makeTournament(state, "T", "C", 8);  // slots 0 to 10
    state.players.playerNumber[1] = 1;
    state.players.classCode[1] = 4;
    state.players.playerNumber[6] = 6;
    state.players.classCode[6] = 2;
    state.tournament.lastSlot = c.lastSlot;
    EXPECT_EQ("T, 10 ,C, 72 ," + kPars + c.closing, writtenBytes(state)) << c.lastSlot;
    EXPECT_EQ(static_cast<int>(std::min(c.lastSlot, 10.0f)) + 1,
              closingSlot(state.tournament, state.players))
        << c.lastSlot;
  }
}

// A fractional lastSlot (a player number such as 2.5 typed) saves the
// slots up to its whole part, and the closing record is the slot after
// them, with its own number; a card in the slot the fraction addressed
// (2.6 addresses slot 3) is saved all the same.
TEST(TournamentFileTest, ClosingRecordAfterAFractionalLastSlot) {
  struct Case {
    float lastSlot;
    int cardSlot;  // a card of P there; 0: no card
    const char* records;
    int closingSlot;
  } cases[] = {
      {3.5f, 0, " 3.5 ,FINAL, 0 \r\n", 4},  // slot 4, the 3.5 shown last
      {2.5f, 0, " 2.5 ,FINAL, 0 \r\n", 3},  // slot 2 is what 2.5 addressed; empty
      {2.6f, 0, " 2.5 ,FINAL, 0 \r\n", 3},
      {2.6f, 3, " 3 ,P, 1 ,@ 3.5 ,FINAL, 0 \r\n", 4},  // slot 3's card is not left out
      {3.5f, 4, " 4 ,P, 1 ,@ 4.5 ,FINAL, 0 \r\n", 5},
      {3.4f, 3, " 3 ,P, 1 ,@ 3.5 ,FINAL, 0 \r\n", 4},
      {10.4f, 0, kClosing.c_str(), 11},  // slot 11 exists only in playerName
  };
  for (const Case& c : cases) {
    State state;
    makeTournament(state, "T", "C", 8);  // slots 0 to 10
    // Slots 2 to 5 shown as 1.5, 2.5 ... (numbers typed with a half).
    for (int s = 2; s <= 5; ++s) state.players.playerNumber[s] = static_cast<float>(s) - 0.5f;
    if (c.cardSlot > 0) {
      putCard(state.players,
              {c.cardSlot, "P", 1, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 12});
    }
    state.tournament.lastSlot = c.lastSlot;
    std::string records = c.records;
    std::size_t at = records.find('@');
    if (at != std::string::npos) records.replace(at, 1, kScores);
    EXPECT_EQ("T, 10 ,C, 72 ," + kPars + records, writtenBytes(state)) << c.lastSlot;
    EXPECT_EQ(c.closingSlot, closingSlot(state.tournament, state.players)) << c.lastSlot;
  }
}

TEST(TournamentFileTest, RoundTripKeepsNegativeAndFractionalNumbersAndCommas) {
  State state;
  makeTournament(state, "FALL, MIXED", "OAK, HILL", 8);
  state.tournament.coursePar = 70.5f;
  state.tournament.holePar[7] = -3;
  state.tournament.maxPlayers = 2.5f;
  scoreCard(state,
            {1,
             "LEE, ANN",
             2.5f,
             {-1, 2.5f, -0.125f, 1234, 0.5f, 6, -45.75f, 3, 4, 0.1f, 1e-8f, 5, 6, 7, 8, 9, 10, 11},
             -1.5f});
  scoreCard(state,
            {3, "BOB KING", 4, {7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -9}, 0.5f});
  state.players.handicap[3] = 1e7f;
  state.players.netScore[3] = 9999999;
  state.players.playerNumber[4] = 4;  // the slot score entry moved to next
  TournamentFile file;
  ASSERT_TRUE(parseTournament(writtenBytes(state), file).isOk());

  EXPECT_EQ("FALL, MIXED", file.tournamentTitle);
  EXPECT_EQ("OAK, HILL", file.courseName);
  EXPECT_EQ(70.5f, file.coursePar);
  EXPECT_EQ(2.5f, file.maxPlayers);
  EXPECT_EQ(state.tournament.holePar, file.holePar);
  EXPECT_TRUE(file.closingRecordMet);
  ASSERT_EQ(3u, file.records.size());
  const int slots[] = {1, 3};
  for (int i = 0; i < 2; ++i) {
    const PlayerRecord& r = file.records[i];
    int s = slots[i];
    const PlayerTable& p = state.players;
    EXPECT_EQ(p.playerNumber[s], r.playerNumber) << s;
    EXPECT_EQ(p.playerName[s], r.playerName) << s;
    EXPECT_EQ(p.classCode[s], r.classCode) << s;
    EXPECT_EQ(p.holeScore[s], r.holeScore) << s;
    EXPECT_EQ(p.frontNine[s], r.frontNine) << s;
    EXPECT_EQ(p.backNine[s], r.backNine) << s;
    EXPECT_EQ(p.grossScore[s], r.grossScore) << s;
    EXPECT_EQ(p.handicap[s], r.handicap) << s;
    EXPECT_EQ(p.netScore[s], r.netScore) << s;
  }
  EXPECT_EQ("FINAL", file.records[2].playerName);
  EXPECT_EQ(4, file.records[2].playerNumber);
}

// Every field of two records, named by `what`.
void expectSameRecord(const PlayerRecord& a, const PlayerRecord& b, const std::string& what) {
  EXPECT_EQ(a.playerNumber, b.playerNumber) << what;
  EXPECT_EQ(a.playerName, b.playerName) << what;
  EXPECT_EQ(a.classCode, b.classCode) << what;
  EXPECT_EQ(a.hasScores, b.hasScores) << what;
  EXPECT_EQ(a.holeScore, b.holeScore) << what;
  EXPECT_EQ(a.frontNine, b.frontNine) << what;
  EXPECT_EQ(a.backNine, b.backNine) << what;
  EXPECT_EQ(a.grossScore, b.grossScore) << what;
  EXPECT_EQ(a.handicap, b.handicap) << what;
  EXPECT_EQ(a.netScore, b.netScore) << what;
}

// The tournament file of the state is what its save reads back as, record
// for record, and writing it gives the save's bytes: the live board and
// recover show and write what the program saves.
TEST(TournamentFileTest, TheFileOfTheStateIsItsSaveReadBack) {
  struct Case {
    const char* what;
    void (*make)(State& state);
  } cases[] = {
      {"the SPRING OPEN day", [](State& s) { setUpSpringOpen(s); }},
      {"a stopped slot, an empty one and a card after the last slot",
       [](State& s) {
         setUpSpringOpen(s);
         s.players.playerName[4] = "END";
         s.players.playerNumber[4] = 4;
         scoreSpringOpenCard(s, 7, 1);
         s.tournament.lastSlot = 5;
       }},
      {"negative and fractional numbers, commas and quotes",
       [](State& s) {
         makeTournament(s, "FALL, MIXED", "OAK \"HILL\"", 8);
         s.tournament.coursePar = 70.5f;
         scoreCard(s, {1,
                       "LEE, ANN",
                       2.5f,
                       {-1, 2.5f, -0.125f, 1234, 0.5f, 6, -45.75f, 3, 4, 0.1f, 1e-8f, 5, 6, 7, 8, 9,
                        10, 11},
                       -1.5f});
         scoreCard(s, {3, "BOB \"BOBBY\" KING", 7, {7}, 0.5f});
         s.players.playerNumber[4] = 4;
         s.players.classCode[4] = 2;
       }},
      {"the closing slot beyond the tables",
       [](State& s) {
         makeTournament(s, "T", "C", 2);
         scoreSpringOpenCard(s, 1, 0);
         scoreSpringOpenCard(s, 2, 2);
         s.tournament.lastSlot = 9;
       }},
      {"no card at all", [](State& s) { makeTournament(s, "T", "C", 3); }},
  };
  for (const Case& c : cases) {
    State state;
    c.make(state);
    TournamentFile file = tournamentFileOf(state);
    EXPECT_EQ(file.records.size() - 1, static_cast<std::size_t>(savedCardCount(state))) << c.what;
    TextFileWriter writer;
    writeTournament(writer.device(), file);
    std::string bytes = writtenBytes(state);
    EXPECT_EQ(bytes, writer.bytes()) << c.what;

    TournamentFile back;
    ASSERT_TRUE(parseTournament(bytes, back).isOk()) << c.what;
    EXPECT_EQ(back.tournamentTitle, file.tournamentTitle) << c.what;
    EXPECT_EQ(back.maxPlayers, file.maxPlayers) << c.what;
    EXPECT_EQ(back.courseName, file.courseName) << c.what;
    EXPECT_EQ(back.coursePar, file.coursePar) << c.what;
    EXPECT_EQ(back.holePar, file.holePar) << c.what;
    EXPECT_EQ(back.closingRecordMet, file.closingRecordMet) << c.what;
    ASSERT_EQ(back.records.size(), file.records.size()) << c.what;
    for (std::size_t i = 0; i < back.records.size(); ++i) {
      expectSameRecord(back.records[i], file.records[i],
                       std::string(c.what) + ", record " + std::to_string(i));
    }
  }
}

// The companion commands' reading: a file the program wrote reads as
// retrieve reads it; any other is named as no tournament file, with the
// first line or field that is wrong.
TEST(TournamentFileTest, TheShapeCheckNamesTheFirstWrongLineOrField) {
  const std::string kCard = " 7 ,ANN LEE, 3 ," + kScores;
  std::string lineFeeds = springOpenFile();
  for (std::size_t at = lineFeeds.find('\r'); at != std::string::npos; at = lineFeeds.find('\r')) {
    lineFeeds.erase(at, 1);
  }
  std::string scores = kScores;
  struct Case {
    const char* what;
    std::string bytes;
    std::string error;  // after "not a tournament file: "; empty: it reads
  } cases[] = {
      {"a day the program saved", springOpenFile(), ""},
      {"with line feeds alone", lineFeeds, ""},
      {"ended by a Ctrl-Z", springOpenFile() + "\x1a", ""},
      {"signs, fractions and exponents", "T, 10 ,C, 72.5 ," + kPars + "-7 ,A, 1E0 ," + kScores, ""},
      {"cut after a record's third field", kHeader + kCard + " 9 ,\"LEE, BOB\", 2 \r\n", ""},
      {"no card yet", kHeader + kClosing, ""},
      {"empty", "", "the file is empty"},
      {"a printout", "   SPRING OPEN\r\n   PLAYER LISTING\r\n", "line 1 has no course par"},
      {"a header broken over two lines", "T, 10 ,C\r\n 72 ," + kPars, "line 1 has no course par"},
      {"a spreadsheet's header row", "class code,class,place,tie-break\r\n",
       "line 1 has no number of players"},
      {"a course par that is a word", "T, 10 ,C, PAR ," + kPars, "line 1 has no course par"},
      {"a par with a letter after it", "T, 10 ,C, 72 , 4 , 4 , 3X ," + kPars,
       "line 1 has no par for hole 3"},
      {"the pars broken over two lines", "T, 10 ,C, 72 , 4 , 4 \r\n" + kPars,
       "line 1 has no par for hole 3"},
      {"an empty field for a number", "T,,C, 72 ," + kPars, "line 1 has no number of players"},
      {"a player number that is a name", kHeader + "ANN LEE, 3 ," + kScores,
       "line 1 has no player number"},
      {"a class that is a word", kHeader + kCard + " 8 ,BOB, MEN ," + kScores,
       "line 2 has no class code"},
      {"a hole score with a letter", kHeader + kCard + " 8 ,BOB, 1 , 5 , 5 , 4X ," + kScores,
       "line 2 has no score for hole 3"},
      {"a net that is missing",
       kHeader + " 7 ,ANN, 3 ," + scores.substr(0, scores.rfind(',') + 1) + " NET \r\n",
       "line 1 has no net"},
  };
  for (const Case& c : cases) {
    TournamentFile shaped;
    IoStatus checked = parseTournament(c.bytes, shaped, kMaxSlots, FileCheck::kShape);
    if (c.error.empty()) {
      EXPECT_TRUE(checked.isOk()) << c.what << ": " << checked.text();
      TournamentFile read;
      ASSERT_TRUE(parseTournament(c.bytes, read).isOk()) << c.what;
      EXPECT_EQ(read.records.size(), shaped.records.size()) << c.what;
      EXPECT_EQ(read.coursePar, shaped.coursePar) << c.what;
    } else {
      EXPECT_EQ("not a tournament file: " + c.error, checked.text()) << c.what;
    }
  }
  // Retrieve reads as it always has: a cut file is cut, a word is 0.
  TournamentFile read;
  EXPECT_EQ("Input past end of file", parseTournament("", read).text());
  EXPECT_TRUE(parseTournament("T, 10 ,C, PAR ," + kPars, read).isOk());
  EXPECT_EQ(0, read.coursePar);
}

// A file read and written again keeps its bytes, records cut after their
// third field and a file without its closing record included.
TEST(TournamentFileTest, AFileReadAndWrittenAgainKeepsItsBytes) {
  const std::string kCard = " 7 ,ANN LEE, 3 ," + kScores;
  const std::string cases[] = {
      kHeader + kCard + kClosing,
      kHeader + kCard,
      kHeader + kCard + " 9 ,\"LEE, BOB\", 2 \r\n",
      kHeader,
  };
  for (const std::string& bytes : cases) {
    TournamentFile file;
    ASSERT_TRUE(parseTournament(bytes, file).isOk()) << bytes;
    TextFileWriter writer;
    writeTournament(writer.device(), file);
    EXPECT_EQ(bytes, writer.bytes());
  }
}

// A tournament over several of the memo's blocks: 2,000 slots, cards in
// slots 1 to 1,500 but every seventh, the last slot 1,500.
State severalBlocks() {
  State state;
  makeTournament(state, "LONG DAY", "RIVERSIDE", 1600);
  for (int s = 1; s <= 1500; ++s) {
    if (s % 7 != 0) scoreSpringOpenCard(state, s, s % 3);
  }
  return state;
}

// Changes the card in slot `s` as a writer of the tables does: through
// putCardInSlot, which marks the slot.
template <typename Change>
void editCard(State& state, int s, Change change) {
  Card card = cardInSlot(state.players, s);
  change(card);
  putCardInSlot(state.players, s, std::move(card));
}

// A save from the blocks kept by the saves before writes what the whole
// writer writes, whatever changed in between, as long as the change went
// through the tables' marks: each field of a record, a card taken away, a
// slot filled, the end moved back and on and to a fraction, the tables
// grown, a retrieve, other tables altogether; in the first block, in the
// middle and at the edges of blocks.
TEST(TournamentFileTest, ASaveFromTheKeptBlocksWritesWhatTheWholeWriterWrites) {
  struct Case {
    const char* what;
    void (*change)(State& state);
  } cases[] = {
      {"nothing", [](State&) {}},
      {"a player number", [](State& s) { editCard(s, 2, [](Card& c) { c.playerNumber = 12; }); }},
      {"a name", [](State& s) { editCard(s, 1, [](Card& c) { c.playerName = "ANN LEE-KING"; }); }},
      {"a name given a comma",
       [](State& s) { editCard(s, 600, [](Card& c) { c.playerName = "DIX, CARL"; }); }},
      {"a class", [](State& s) { editCard(s, 4, [](Card& c) { c.classCode = 3; }); }},
      {"the first hole", [](State& s) { editCard(s, 1, [](Card& c) { c.holeScore[1] = 6; }); }},
      {"the last hole", [](State& s) { editCard(s, 1500, [](Card& c) { c.holeScore[18] = 2; }); }},
      {"the front nine", [](State& s) { editCard(s, 2, [](Card& c) { c.frontNine += 1; }); }},
      {"the back nine", [](State& s) { editCard(s, 513, [](Card& c) { c.backNine += 1; }); }},
      {"the gross", [](State& s) { editCard(s, 4, [](Card& c) { c.grossScore += 1; }); }},
      {"the handicap", [](State& s) { editCard(s, 1, [](Card& c) { c.handicap = 2.5f; }); }},
      {"the net", [](State& s) { editCard(s, 2, [](Card& c) { c.netScore = -0.0f; }); }},
      {"a name four times as long",
       [](State& s) { editCard(s, 10, [](Card& c) { c.playerName = std::string(60, 'W'); }); }},
      {"a card taken away", [](State& s) { editCard(s, 2, [](Card& c) { c.holeScore[1] = 0; }); }},
      {"a card cleared", [](State& s) { s.players.clearSlot(1023); }},
      {"cards on both sides of a block's edge",
       [](State& s) {
         scoreSpringOpenCard(s, 511, 0);
         scoreSpringOpenCard(s, 512, 1);
         scoreSpringOpenCard(s, 1024, 2);
         s.players.clearSlot(1025);
       }},
      {"a card in an empty slot", [](State& s) { scoreSpringOpenCard(s, 7, 0); }},
      {"one slot marked many times",
       [](State& s) {
         for (int i = 0; i < 10000; ++i) s.players.changes.mark(3);
         editCard(s, 3, [](Card& c) { c.handicap = 9; });
       }},
      {"every slot marked",
       [](State& s) {
         for (int slot = 1; slot <= 1500; ++slot) {
           editCard(s, slot, [](Card& c) { c.handicap += 1; });
         }
       }},
      {"the end moved back into an earlier block", [](State& s) { s.tournament.lastSlot = 300; }},
      {"the end moved on",
       [](State& s) {
         scoreSpringOpenCard(s, 1700, 1);
         s.tournament.lastSlot = 1800;
       }},
      {"the end at a fraction that rounds up", [](State& s) { s.tournament.lastSlot = 699.5f; }},
      {"the end at a fraction that rounds down", [](State& s) { s.tournament.lastSlot = 699.4f; }},
      {"the end beyond the tables", [](State& s) { s.tournament.lastSlot = 5000; }},
      {"the settings", [](State& s) { s.tournament.tournamentTitle = "FALL OPEN"; }},
      {"the tables grown, a card in a new slot",
       [](State& s) {
         growTables(s.players, 3000);
         scoreSpringOpenCard(s, 2500, 2);
       }},
      {"a retrieve of another file",
       [](State& s) {
         State other;
         setUpSpringOpen(other);
         TournamentFile file;
         TextFileWriter writer;
         writeTournament(writer.device(), other.tournament, other.players);
         ASSERT_TRUE(parseTournament(writer.bytes(), file).isOk());
         ASSERT_TRUE(placeTournament(s, file));
       }},
      {"other tables",
       [](State& s) {
         s = State{};
         makeTournament(s, "T", "C", 3);
         scoreSpringOpenCard(s, 1, 2);
         scoreSpringOpenCard(s, 2, 0);
         s.tournament.lastSlot = 2;
       }},
  };
  for (const Case& c : cases) {
    State state = severalBlocks();
    SavedRecords memo;
    ASSERT_EQ(writtenBytes(state), keptBytes(state, memo)) << c.what;
    c.change(state);
    EXPECT_EQ(writtenBytes(state), keptBytes(state, memo)) << c.what;
    // And once more, from the blocks that save left.
    EXPECT_EQ(writtenBytes(state), keptBytes(state, memo)) << c.what;
  }
  // And all of them one after the other, each save from the one before.
  State state = severalBlocks();
  SavedRecords memo;
  for (const Case& c : cases) {
    if (std::string_view(c.what) == "other tables") continue;
    c.change(state);
    EXPECT_EQ(writtenBytes(state), keptBytes(state, memo)) << "in turn: " << c.what;
  }
}

// A block left behind when the end moved back still has to hear of the
// changes made there before the end comes back to it.
TEST(TournamentFileTest, ABlockBeyondTheEndIsMadeAgainWhenTheEndComesBack) {
  State state = severalBlocks();
  SavedRecords memo;
  keptBytes(state, memo);
  state.tournament.lastSlot = 100;
  keptBytes(state, memo);
  editCard(state, 1200, [](Card& c) { c.playerName = "LATE CHANGE"; });
  keptBytes(state, memo);
  state.tournament.lastSlot = 1500;
  EXPECT_EQ(writtenBytes(state), keptBytes(state, memo));
}

}  // namespace
