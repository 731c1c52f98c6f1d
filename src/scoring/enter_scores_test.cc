#include "scoring/enter_scores.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "model/holes.h"
#include "model/player_table.h"
#include "storage/save_tournament.h"
#include "testing/screen_texts.h"
#include "testing/scripted_session.h"

namespace {

using Lines = std::vector<std::string>;

// The screen texts of score entry, as the operator sees them.
const std::string kNumberPrompt = "PLAYER NUMBER  (END - TO EXIT)  ";
const std::string kClassLine1 = " 1 = MENS MEMBER       2 = MENS GUEST   ";
// The second class line is 40 characters; the "," after it moves to column 43.
const std::string kClassLine2AndPrompt = " 3 = LADIES MEMBER     4 = LADIES GUEST   PLAYER CODE:  ";
const std::string kFirstConfirmation = "IS THE ABOVE ENTRY CORRECT?  (Y/N)  [S=STOP]  ";
const std::string kHolesHeading = "ENTER THE SCORES BY HOLE:  (-1 TO CORRECT ERROR)";
const std::string kFinalRefused = "FINAL MARKS THE END OF THE FILE: TYPE ANOTHER NAME";

// The one-and-a-half-holes card on the course below: 44 + 41 = 85, handicap
// 11 (8 and half of 6), net 74.
const std::vector<std::string> kCard85 = {"5", "5", "4", "8", "5", "4", "3", "4", "6",
                                          "5", "4", "3", "6", "4", "5", "3", "6", "5"};
const std::string kTotals85 = " SCORE FOR FRONT 9 =  44   FOR BACK  9 =  41  FOR COURSE  =  85 ";
const std::string kDeduction85 = "DEDUCT 1.5  BAD HOLES  8  6 = 11  ADJUSTMENT  0 ";
const std::string kResult85 = std::string(49, ' ') + "HANDICAP 11 NET SCORE 74 ";

// The hole prompts as shown, "HOLE: ", the hole number as a number item,
// "? " and the typed score, for holes `first` onwards.
Lines holeLines(const std::vector<std::string>& scores, int first = 1) {
  Lines lines;
  for (std::size_t i = 0; i < scores.size(); ++i) {
    lines.push_back("HOLE:  " + std::to_string(first + static_cast<int>(i)) + " ? " + scores[i]);
  }
  return lines;
}

// The lines of one card from the player line to the result lines, for a
// player of class 1 confirmed with Y twice.
Lines cardLines(const std::string& number, const std::string& shownName, const std::string& name) {
  return concat({{"PLAYER #  " + number + " IS " + shownName, kNamePrompt + name, kClassLine1,
                  kClassLine2AndPrompt + "1", kFirstConfirmation + "Y", kHolesHeading},
                 holeLines(kCard85),
                 {kTotals85, "ARE THE ENTRIES FOR  MENS MEMBER   " + name + " CORRECT? (Y/N) Y",
                  kDeduction85, kResult85}});
}

Lines cardLines(int number, const std::string& shownName, const std::string& name) {
  return cardLines(std::to_string(number), shownName, name);
}

// What the operator types for the card of cardLines.
std::vector<std::string> cardKeys(const std::string& name) {
  std::vector<std::string> keys = {name, "1", "Y"};
  keys.insert(keys.end(), kCard85.begin(), kCard85.end());
  keys.push_back("Y");
  return keys;
}

// The file record of a class-1 player with the 85 card.
std::string record85(int number, const std::string& name) {
  std::string record = " " + std::to_string(number) + " ," + name + ", 1 ,";
  for (const std::string& score : kCard85) record += " " + score + " ,";
  return record + " 44 , 41 , 85 , 11 , 74 \r\n";
}

// A session whose tables hold slots 0 to `slotLimit`, on a par-72 course
// whose nines are 4 4 3 5 4 4 3 4 5; score entry is called directly.
struct EntrySession : ScriptedSession {
  explicit EntrySession(float slotLimit = 125) {
    Tournament& t = program.state.tournament;
    t.maxPlayers = slotLimit;
    t.coursePar = 72;
    const float nine[] = {4, 4, 3, 5, 4, 4, 3, 4, 5};
    for (int h = 1; h <= kHoles; ++h) t.holePar[h] = nine[(h - 1) % 9];
    allocateTables(t, program.state.players);
  }

  // Types the lines, runs score entry once and returns what it showed.
  Lines enter(const std::vector<std::string>& keys) {
    keyboard.type(keys);
    enterScores(program);
    return screenLines();
  }
  // Puts the 85 card of BOB KING (class 1, scored) in slot `s`.
  void enterBobKing(int s) { enter(concat({{std::to_string(s)}, cardKeys("BOB KING"), {"NO"}})); }

  State& state() { return program.state; }
  PlayerTable& players() { return program.state.players; }
};

TEST(EnterScoresTest, OneCardEveryLine) {
  EntrySession entry;
  Lines screen = entry.enter(concat({{"7"}, cardKeys("BOB KING"), {"END"}}));

  Lines expected = concat({{kNumberPrompt + "7"},
                           cardLines(7, "", "BOB KING"),
                           {"PLAYER #  8 IS ", kNamePrompt + "END", ""}});
  EXPECT_EQ(expected, screen);

  // The columns the layout promises, counted apart from the literal lines.
  EXPECT_EQ(15u, std::string("PLAYER #  7 IS ").size());
  EXPECT_EQ(40u, kClassLine1.size());
  EXPECT_EQ(42u, kClassLine2AndPrompt.find("PLAYER CODE"));
  ASSERT_EQ(64u, kTotals85.size());
  EXPECT_EQ("44", kTotals85.substr(22, 2));
  EXPECT_EQ("41", kTotals85.substr(42, 2));
  EXPECT_EQ("85", kTotals85.substr(61, 2));
  EXPECT_EQ(35u, std::string("ARE THE ENTRIES FOR  MENS MEMBER   BOB KING").find("BOB KING"));
  EXPECT_EQ(48u, kDeduction85.size());
  ASSERT_EQ(74u, kResult85.size());
  EXPECT_EQ("HANDICAP", kResult85.substr(49, 8));
  EXPECT_EQ("11", kResult85.substr(58, 2));
  EXPECT_EQ("NET SCORE", kResult85.substr(61, 9));
  EXPECT_EQ("74", kResult85.substr(71, 2));

  const PlayerTable& p = entry.players();
  EXPECT_EQ(7, p.playerNumber[7]);
  EXPECT_EQ("BOB KING", p.playerName[7]);
  EXPECT_EQ(1, p.classCode[7]);
  for (int h = 1; h <= kHoles; ++h) EXPECT_EQ(std::stof(kCard85[h - 1]), p.holeScore[7][h]) << h;
  EXPECT_EQ(44, p.frontNine[7]);
  EXPECT_EQ(41, p.backNine[7]);
  EXPECT_EQ(85, p.grossScore[7]);
  EXPECT_EQ(11, p.handicap[7]);
  EXPECT_EQ(74, p.netScore[7]);
  // Slot 8 was shown, so it counts in lastSlot; it got the stop mark.
  EXPECT_EQ(8, entry.state().slot);
  EXPECT_EQ(8, p.playerNumber[8]);
  EXPECT_EQ("END", p.playerName[8]);
  EXPECT_EQ(8, entry.state().tournament.lastSlot);
  EXPECT_EQ(" MENS MEMBER   ", entry.program.className);
}

// Setup (choice 2) and then score entry (choice 3) from the main menu, on a
// screen of its own, with the pars typed at setup.
TEST(EnterScoresTest, MenuChoiceThreeAfterSetup) {
  ScriptedSession session;
  session.keyboard.type({"2", "SPRING OPEN", "100", "RIVERSIDE", "72", "4", "4", "3",
                         "5", "4",           "4",   "3",         "4",  "5", "4", "4",
                         "3", "5",           "4",   "4",         "3",  "4", "5"});
  session.keyboard.type(concat({{"3", "7"}, cardKeys("BOB KING"), {"END"}}));
  EXPECT_EQ(0, session.run());

  // [0] the menu, [1] setup, [2] the menu, [3] score entry, [4] the menu.
  std::vector<Lines> shown = session.screens();
  ASSERT_EQ(5u, shown.size());
  EXPECT_EQ(concat({{kNumberPrompt + "7"},
                    cardLines(7, "", "BOB KING"),
                    {"PLAYER #  8 IS ", kNamePrompt + "END"}}),
            shown[3]);
  EXPECT_EQ(11, session.program.state.players.handicap[7]);
}

// Where the operator leaves a card, or sends it back, before the holes.
TEST(EnterScoresTest, TransitionsBeforeTheHoles) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    Lines screen;
    int shownSlot;     // slot, lastSlot and the number stored, afterwards
    std::string name;  // of that slot afterwards
    float classCode;
  } cases[] = {
      {"END at the number prompt, before any card, marks nothing: slot 0 is no player's",
       {"END"},
       {kNumberPrompt + "END", ""},
       0,
       "",
       0},
      {"NO at the name prompt changes nothing more",
       {"7", "NO"},
       {kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "NO", ""},
       7,
       "",
       0},
      {"END at the name prompt",
       {"7", "END"},
       {kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "END", ""},
       7,
       "END",
       0},
      {"S at the first confirmation puts the slot back and marks it",
       {"7", "ANN LEE", "3", "S"},
       {kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "ANN LEE", kClassLine1,
        kClassLine2AndPrompt + "3", kFirstConfirmation + "S", ""},
       7,
       "END",
       0},
      {"N at the first confirmation asks the name again, without a player line; NO puts the "
       "slot back",
       {"7", "ANN LEE", "3", "N", "ANN KING", "4", "N", "NO"},
       {kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "ANN LEE", kClassLine1,
        kClassLine2AndPrompt + "3", kFirstConfirmation + "N", kNamePrompt + "ANN KING", kClassLine1,
        kClassLine2AndPrompt + "4", kFirstConfirmation + "N", kNamePrompt + "NO", ""},
       7,
       "",
       0},
      {"a code outside 1 to 4 shows the class lines again, without a message",
       {"7", "ANN LEE", "0", "5", "4.5", "-1", "2", "S"},
       {kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "ANN LEE", kClassLine1,
        kClassLine2AndPrompt + "0", kClassLine1, kClassLine2AndPrompt + "5", kClassLine1,
        kClassLine2AndPrompt + "4.5", kClassLine1, kClassLine2AndPrompt + "-1", kClassLine1,
        kClassLine2AndPrompt + "2", kFirstConfirmation + "S", ""},
       7,
       "END",
       0},
      {"FINAL at the name prompt is refused and the name asked again",
       {"7", "FINAL", "NO"},
       {kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "FINAL", kFinalRefused,
        kNamePrompt + "NO", ""},
       7,
       "",
       0},
      {"FINAL is refused after N at the first confirmation too; final in lower case is a name",
       {"7", "ANN LEE", "3", "N", "FINAL", "final", "4", "N", "NO"},
       {kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "ANN LEE", kClassLine1,
        kClassLine2AndPrompt + "3", kFirstConfirmation + "N", kNamePrompt + "FINAL", kFinalRefused,
        kNamePrompt + "final", kClassLine1, kClassLine2AndPrompt + "4", kFirstConfirmation + "N",
        kNamePrompt + "NO", ""},
       7,
       "",
       0},
      {"a name that a saved file gives back as FINAL (blanks kept by quotes) is refused too",
       {"7", "\"FINAL ", "\"  FINAL\"", "NO"},
       {kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "\"FINAL ", kFinalRefused,
        kNamePrompt + "\"  FINAL\"", kFinalRefused, kNamePrompt + "NO", ""},
       7,
       "",
       0},
  };
  for (const Case& c : cases) {
    EntrySession entry;
    EXPECT_EQ(c.screen, entry.enter(c.keys)) << c.what;
    const PlayerTable& p = entry.players();
    int s = c.shownSlot;
    EXPECT_EQ(s, entry.state().slot) << c.what;
    EXPECT_EQ(s, entry.state().tournament.lastSlot) << c.what;
    EXPECT_EQ(s, p.playerNumber[s]) << c.what;
    EXPECT_EQ(c.name, p.playerName[s]) << c.what;
    EXPECT_EQ(c.classCode, p.classCode[s]) << c.what;
    EXPECT_EQ(0, p.holeScore[s][1]) << c.what;
  }
}

// -1 at any hole asks all 18 holes again from hole 1, without the heading.
TEST(EnterScoresTest, MinusOneStartsTheHolesAgain) {
  struct Case {
    int hole;  // where -1 is typed
  } cases[] = {{1}, {2}, {18}};
  for (const Case& c : cases) {
    EntrySession entry;
    std::vector<std::string> wrong(kCard85.begin(), kCard85.begin() + (c.hole - 1));
    for (std::string& score : wrong) score = "9";
    wrong.push_back("-1");
    std::vector<std::string> keys =
        concat({{"7", "BOB KING", "1", "Y"}, wrong, kCard85, {"Y", "NO"}});
    Lines screen = entry.enter(keys);

    Lines expected =
        concat({{kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "BOB KING", kClassLine1,
                 kClassLine2AndPrompt + "1", kFirstConfirmation + "Y", kHolesHeading},
                holeLines(wrong),
                holeLines(kCard85),
                {kTotals85, "ARE THE ENTRIES FOR  MENS MEMBER   BOB KING CORRECT? (Y/N) Y",
                 kDeduction85, kResult85, "PLAYER #  8 IS ", kNamePrompt + "NO", ""}});
    EXPECT_EQ(expected, screen) << "-1 at hole " << c.hole;
    for (int h = 1; h <= kHoles; ++h) {
      EXPECT_EQ(std::stof(kCard85[h - 1]), entry.players().holeScore[7][h]) << c.hole << " " << h;
    }
    EXPECT_EQ(85, entry.players().grossScore[7]) << c.hole;
  }
}

// "N" at the second confirmation goes back to the player line, with the
// name just typed; all of the card is asked again.
TEST(EnterScoresTest, CardSentBackIsAskedAgainWhole) {
  EntrySession entry;
  std::vector<std::string> card = kCard85;
  card[0] = "7";  // two strokes more on hole 1: 87
  Lines screen =
      entry.enter(concat({{"7", "BOB KING", "1", "Y"}, card, {"N"}, cardKeys("BOB KING"), {"NO"}}));

  Lines expected =
      concat({{kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "BOB KING", kClassLine1,
               kClassLine2AndPrompt + "1", kFirstConfirmation + "Y", kHolesHeading},
              holeLines(card),
              {" SCORE FOR FRONT 9 =  46   FOR BACK  9 =  41  FOR COURSE  =  87 ",
               "ARE THE ENTRIES FOR  MENS MEMBER   BOB KING CORRECT? (Y/N) N"},
              cardLines(7, "BOB KING", "BOB KING"),
              {"PLAYER #  8 IS ", kNamePrompt + "NO", ""}});
  EXPECT_EQ(expected, screen);
  EXPECT_EQ(5, entry.players().holeScore[7][1]);
  EXPECT_EQ(85, entry.players().grossScore[7]);
  EXPECT_EQ(11, entry.players().handicap[7]);
}

// What the operator types for JONES, class 3, with the 85 card's holes but
// a 7 at hole 1, up to the second confirmation.
std::vector<std::string> jonesCard87() {
  std::vector<std::string> card87 = kCard85;
  card87[0] = "7";
  return concat({{"JONES", "3", "Y"}, card87});
}

// A card rejected at the second confirmation and then left, or stopped,
// leaves its slot as it was before the card was started: the saved file
// and the journal are those of a day on which the card was never typed.
TEST(EnterScoresTest, RejectedAbandonedAndStoppedCardsLeaveTheSlotAsItWas) {
  const std::vector<std::string> typed87 = jonesCard87();
  struct Case {
    const char* what;
    std::vector<std::string> keys;     // after BOB KING's card in slot 7
    std::vector<std::string> untyped;  // the same day without the card
    std::string lastRecords;           // the file's records after the pars
  } cases[] = {
      {"an empty slot, N at the second confirmation, then NO",
       concat({{"8"}, typed87, {"N", "NO"}}),
       {"8", "NO"},
       record85(7, "BOB KING") + " 0 ,FINAL, 0 \r\n"},
      {"an empty slot, N at the second confirmation, then END",
       concat({{"8"}, typed87, {"N", "END"}}),
       {"8", "END"},
       record85(7, "BOB KING") + " 0 ,FINAL, 0 \r\n"},
      {"an empty slot, N at the second confirmation, then S at the first",
       concat({{"8"}, typed87, {"N", "ANN LEE", "4", "S"}}),
       {"8", "END"},
       record85(7, "BOB KING") + " 0 ,FINAL, 0 \r\n"},
      {"an empty slot, S at the first confirmation",
       {"8", "JONES", "3", "S"},
       {"8", "END"},
       record85(7, "BOB KING") + " 0 ,FINAL, 0 \r\n"},
      {"a player's slot, a new name and class, then S",
       {"7", "JONES", "3", "S"},
       {"7", "NO"},
       record85(7, "BOB KING") + " 0 ,FINAL, 0 \r\n"},
      {"a player's slot, N at the first confirmation, then NO",
       {"7", "JONES", "3", "N", "NO"},
       {"7", "NO"},
       record85(7, "BOB KING") + " 0 ,FINAL, 0 \r\n"},
      {"a player's slot, new holes, N at the second confirmation, then NO",
       concat({{"7"}, typed87, {"N", "NO"}}),
       {"7", "NO"},
       record85(7, "BOB KING") + " 0 ,FINAL, 0 \r\n"},
      {"a player's slot, new holes, N at the second confirmation, then END",
       concat({{"7"}, typed87, {"N", "END"}}),
       {"7", "END"},
       record85(7, "BOB KING") + " 0 ,FINAL, 0 \r\n"},
  };
  std::string pars;
  for (int nine = 0; nine < 2; ++nine) pars += " 4 , 4 , 3 , 5 , 4 , 4 , 3 , 4 , 5 ,";
  for (const Case& c : cases) {
    EntrySession typed;
    EntrySession untyped;
    for (EntrySession* day : {&typed, &untyped}) {
      day->enterBobKing(7);
      day->enter(day == &typed ? c.keys : c.untyped);
      day->keyboard.type({"DAY"});
      saveTournament(day->program);
    }
    ASSERT_EQ(1u, typed.files.files.count("DAY")) << c.what;
    EXPECT_EQ(", 125 ,, 72 ," + pars + c.lastRecords, typed.files.files.at("DAY")) << c.what;
    EXPECT_EQ(untyped.files.files.at("DAY"), typed.files.files.at("DAY")) << c.what;
    ASSERT_EQ(1u, typed.journal.journals.size()) << c.what;
    EXPECT_EQ(untyped.journal.journals, typed.journal.journals) << c.what;

    const PlayerTable& p = typed.players();
    for (int s : {7, 8}) {
      const PlayerTable& q = untyped.players();
      EXPECT_EQ(q.playerName[s], p.playerName[s]) << c.what << " slot " << s;
      EXPECT_EQ(q.classCode[s], p.classCode[s]) << c.what << " slot " << s;
      EXPECT_EQ(q.holeScore[s], p.holeScore[s]) << c.what << " slot " << s;
      EXPECT_EQ(q.grossScore[s], p.grossScore[s]) << c.what << " slot " << s;
      EXPECT_EQ(q.handicap[s], p.handicap[s]) << c.what << " slot " << s;
      EXPECT_EQ(q.netScore[s], p.netScore[s]) << c.what << " slot " << s;
    }
  }
}

// A player's card opened again by a number with a fraction that addresses
// its slot (typed, or the next number after a card typed as 7.5, which is
// 8.5 and addresses slot 8 again), and then left or stopped, keeps its
// player number: the saved file and the journal still agree on the card.
TEST(EnterScoresTest, CardLeftAfterAFractionalNumberKeepsItsPlayerNumber) {
  const std::vector<std::string> typed87 = jonesCard87();
  struct Case {
    const char* what;
    std::string number;               // BOB KING's number
    std::vector<std::string> leave;   // at the player line after his card
    std::vector<std::string> reopen;  // a later run of score entry
    std::string record;               // his record's number in the file
  } cases[] = {
      {"7.4 typed, then NO", "7", {"NO"}, {"7.4", "NO"}, " 7 "},
      {"7.4 typed, then END", "7", {"NO"}, {"7.4", "END"}, " 7 "},
      {"7.4 typed, a new name, then S", "7", {"NO"}, {"7.4", "JONES", "3", "S"}, " 7 "},
      {"7.4 typed, new holes, N, then NO",
       "7",
       {"NO"},
       concat({{"7.4"}, typed87, {"N", "NO"}}),
       " 7 "},
      {"the next number 8.5, then NO", "7.5", {"NO"}, {}, " 7.5 "},
      {"the next number 8.5, then END", "7.5", {"END"}, {}, " 7.5 "},
  };
  for (const Case& c : cases) {
    EntrySession typed;
    EntrySession untyped;
    for (EntrySession* day : {&typed, &untyped}) {
      day->enter(concat({{c.number}, cardKeys("BOB KING"), c.leave}));
      if (day == &typed && !c.reopen.empty()) day->enter(c.reopen);
      day->keyboard.type({"DAY"});
      saveTournament(day->program);
    }
    std::string record = record85(7, "BOB KING");
    record.replace(0, 3, c.record);
    const std::string& file = typed.files.files.at("DAY");
    EXPECT_NE(std::string::npos, file.find(record)) << c.what << "\n" << file;
    EXPECT_EQ(untyped.files.files.at("DAY"), file) << c.what;
    EXPECT_EQ(untyped.journal.journals, typed.journal.journals) << c.what;
  }
}

TEST(EnterScoresTest, RedoFromStartShowsOnlyThePromptAgain) {
  EntrySession entry;
  std::vector<std::string> card = kCard85;
  card.insert(card.begin() + 2, "X");  // hole 3 typed wrong once
  Lines screen = entry.enter(concat({{"7", "BOB KING", "1,2", "1", "Y"}, card, {"Y", "NO"}}));

  Lines expected =
      concat({{kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "BOB KING", kClassLine1,
               kClassLine2AndPrompt + "1,2", "", "Redo from start", "PLAYER CODE:  1",
               kFirstConfirmation + "Y", kHolesHeading, "HOLE:  1 ? 5", "HOLE:  2 ? 5",
               "HOLE:  3 ? X", "", "Redo from start", "? 4"},
              holeLines({kCard85.begin() + 3, kCard85.end()}, 4),
              {kTotals85, "ARE THE ENTRIES FOR  MENS MEMBER   BOB KING CORRECT? (Y/N) Y",
               kDeduction85, kResult85, "PLAYER #  8 IS ", kNamePrompt + "NO", ""}});
  EXPECT_EQ(expected, screen);
  EXPECT_EQ(1, entry.players().classCode[7]);
  EXPECT_EQ(4, entry.players().holeScore[7][3]);
}

// A code of 2.5 is in range and stored as typed; it has no label, so the
// confirmation shows the label of the card before.
TEST(EnterScoresTest, FractionalClassCodeKeepsTheLabelOfTheCardBefore) {
  EntrySession entry;
  entry.enterBobKing(7);
  Lines screen = entry.enter(concat({{"8", "CARL DIX", "2.5", "Y"}, kCard85, {"Y", "NO"}}));

  Lines expected =
      concat({{kNumberPrompt + "8", "PLAYER #  8 IS ", kNamePrompt + "CARL DIX", kClassLine1,
               kClassLine2AndPrompt + "2.5", kFirstConfirmation + "Y", kHolesHeading},
              holeLines(kCard85),
              {kTotals85, "ARE THE ENTRIES FOR  MENS MEMBER   CARL DIX CORRECT? (Y/N) Y",
               kDeduction85, kResult85, "PLAYER #  9 IS ", kNamePrompt + "NO", ""}});
  EXPECT_EQ(expected, screen);
  EXPECT_EQ(2.5f, entry.players().classCode[8]);
  EXPECT_EQ(" MENS MEMBER   ", entry.program.className);
}

// After player 20 the tournament is saved, and the save's FINAL mark on
// slot 21 shows in the next player line. Player 19 is a card typed over.
TEST(EnterScoresTest, SaveAfterPlayerTwentyAndFinalInTheNextPlayerLine) {
  EntrySession entry;
  entry.enterBobKing(19);
  Lines screen =
      entry.enter(concat({{"19"}, cardKeys("ANN LEE"), cardKeys("CARL DIX"), {"DAY20", "END"}}));

  Lines expected =
      concat({{kNumberPrompt + "19"},
              cardLines(19, "BOB KING", "ANN LEE"),
              cardLines(20, "", "CARL DIX"),
              {kSavePrompt + "DAY20", "PLAYER #  21 IS FINAL", kNamePrompt + "END", ""}});
  EXPECT_EQ(expected, screen);
  EXPECT_EQ("ANN LEE", entry.players().playerName[19]);
  ASSERT_EQ(1u, entry.files.files.count("DAY20"));
  // The backup: the settings (no title and no course name here), both
  // cards, and the closing record of slot 21, which has no number yet.
  std::string pars;
  for (int nine = 0; nine < 2; ++nine) pars += " 4 , 4 , 3 , 5 , 4 , 4 , 3 , 4 , 5 ,";
  EXPECT_EQ(", 125 ,, 72 ," + pars + record85(19, "ANN LEE") + record85(20, "CARL DIX") +
                " 0 ,FINAL, 0 \r\n",
            entry.files.files.at("DAY20"));
  EXPECT_EQ(21, entry.state().tournament.lastSlot);
}

// A card typed as player 2.5 goes to slot 2 and the next number is 3.5 (slot
// 4); a save then closes the file with slot 4, and 3.5 shows FINAL.
TEST(EnterScoresTest, SaveAfterAFractionalPlayerNumberClosesWithTheSlotShownLast) {
  EntrySession entry;
  Lines screen = entry.enter(concat({{"2.5"}, cardKeys("CARL DIX"), {"END"}}));
  EXPECT_EQ(concat({{kNumberPrompt + "2.5"},
                    cardLines("2.5", "", "CARL DIX"),
                    {"PLAYER #  3.5 IS ", kNamePrompt + "END", ""}}),
            screen);
  entry.keyboard.type({"DAY"});
  saveTournament(entry.program);

  std::string pars;
  for (int nine = 0; nine < 2; ++nine) pars += " 4 , 4 , 3 , 5 , 4 , 4 , 3 , 4 , 5 ,";
  std::string record = record85(2, "CARL DIX");
  record.replace(0, 3, " 2.5 ");
  EXPECT_EQ(", 125 ,, 72 ," + pars + record + " 3.5 ,FINAL, 0 \r\n", entry.files.files.at("DAY"));
  EXPECT_EQ(Lines({kNumberPrompt + "3.5", "PLAYER #  3.5 IS FINAL", kNamePrompt + "NO", ""}),
            entry.enter({"3.5", "NO"}));
}

// A failed periodic save shows its error; entry goes on with the next
// player and the card just typed stays. A save that failed marks no slot.
TEST(EnterScoresTest, FailedPeriodicSaveKeepsTheCardAndGoesOn) {
  EntrySession entry;
  entry.files.failNextReplace(ENOSPC);
  Lines screen = entry.enter(concat({{"20"}, cardKeys("CARL DIX"), {"DAY20", "", "END"}}));

  Lines expected = concat({{kNumberPrompt + "20"},
                           cardLines(20, "", "CARL DIX"),
                           {kSavePrompt + "DAY20", "Disk full", "", kPressReturn,
                            "PLAYER #  21 IS ", kNamePrompt + "END", ""}});
  EXPECT_EQ(expected, screen);
  EXPECT_EQ(0u, entry.files.files.count("DAY20"));
  const PlayerTable& p = entry.players();
  EXPECT_EQ("CARL DIX", p.playerName[20]);
  EXPECT_EQ(85, p.grossScore[20]);
  EXPECT_EQ(11, p.handicap[20]);
  EXPECT_EQ(21, entry.state().slot);
}

// The stop mark never goes over the name of a player who has a card; the
// dialogue only returns.
TEST(EnterScoresTest, StopMarkNeverReplacesAPlayersName) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
    Lines screen;
    std::string name;
  } cases[] = {
      {"END at the number prompt, on the slot shown last",
       {"END"},
       {kNumberPrompt + "END", ""},
       "BOB KING"},
      {"END at the name prompt",
       {"7", "END"},
       {kNumberPrompt + "7", "PLAYER #  7 IS BOB KING", kNamePrompt + "END", ""},
       "BOB KING"},
      {"S at the first confirmation puts back the name it replaced",
       {"7", "ROBERT KING", "1", "S"},
       {kNumberPrompt + "7", "PLAYER #  7 IS BOB KING", kNamePrompt + "ROBERT KING", kClassLine1,
        kClassLine2AndPrompt + "1", kFirstConfirmation + "S", ""},
       "BOB KING"},
  };
  for (const Case& c : cases) {
    EntrySession entry;
    // BOB KING's card in slot 7, left with NO at slot 7 again so that
    // slot 7 is the slot shown last.
    entry.enter(concat({{"7"}, cardKeys("BOB KING"), {"NO"}}));
    entry.enter({"7", "NO"});
    ASSERT_EQ(7, entry.state().slot);

    EXPECT_EQ(c.screen, entry.enter(c.keys)) << c.what;
    const PlayerTable& p = entry.players();
    EXPECT_EQ(c.name, p.playerName[7]) << c.what;
    EXPECT_EQ(5, p.holeScore[7][1]) << c.what;
    EXPECT_EQ(85, p.grossScore[7]) << c.what;
    EXPECT_EQ(11, p.handicap[7]) << c.what;
  }
}

// A player number must address a player's slot, 1 to the tables' last; any
// other answer but END is asked again and changes nothing, slot 0 included.
TEST(EnterScoresTest, PlayerNumberOutsideTheSlotsIsAskedAgain) {
  struct Case {
    std::string typed;
  } cases[] = {{"0"},  {""},   {"q41"}, {"end"}, {"NONE"},  {".5"},   {"-.4"},
               {"-0"}, {"-1"}, {"-.6"}, {"126"}, {"125.5"}, {"1E30"}, {"1E40"}};
  for (const Case& c : cases) {
    EntrySession entry;
    entry.enter({"7", "NO"});
    Lines screen = entry.enter({c.typed, "125.4", "NO"});
    Lines expected = {kNumberPrompt + c.typed, "PLAYER NUMBER MUST BE FROM 1 TO 125",
                      kNumberPrompt + "125.4", "PLAYER #  125.4 IS ",
                      kNamePrompt + "NO",      ""};
    EXPECT_EQ(expected, screen) << c.typed;
    EXPECT_EQ(125.4f, entry.state().slot) << c.typed;
    EXPECT_EQ(125.4f, entry.players().playerNumber[125]) << c.typed;
    EXPECT_EQ(125.4f, entry.state().tournament.lastSlot) << c.typed;
    EXPECT_EQ(0, entry.players().playerNumber[0]) << c.typed;
    EXPECT_EQ("", entry.players().playerName[0]) << c.typed;
  }
}

// A number that addresses a player's slot: its nearest whole number, a half
// going to the even one; the number is kept as typed.
TEST(EnterScoresTest, PlayerNumberAddressesTheNearestSlot) {
  struct Case {
    std::string typed;
    int slot;
    std::string playerLine;
  } cases[] = {
      {"1", 1, "PLAYER #  1 IS "},           {".6", 1, "PLAYER #  .6 IS "},
      {"1.5", 2, "PLAYER #  1.5 IS "},       {"2.5", 2, "PLAYER #  2.5 IS "},
      {"12X", 12, "PLAYER #  12 IS "},       {" 41", 41, "PLAYER #  41 IS "},
      {"125.4", 125, "PLAYER #  125.4 IS "},
  };
  for (const Case& c : cases) {
    EntrySession entry;
    Lines screen = entry.enter({c.typed, "NO"});
    Lines expected = {kNumberPrompt + c.typed, c.playerLine, kNamePrompt + "NO", ""};
    EXPECT_EQ(expected, screen) << c.typed;
    EXPECT_EQ(std::stof(c.typed.substr(0, c.typed.find('X'))), entry.players().playerNumber[c.slot])
        << c.typed;
  }
}

// A slip at the number prompt, then the card: it is saved at its number,
// and the journal holds it; slot 0 holds nothing.
TEST(EnterScoresTest, CardAfterASlipAtTheNumberPromptIsSaved) {
  EntrySession entry;
  Lines screen = entry.enter(concat({{"q41", "20"}, cardKeys("CARL DIX"), {"DAY20", "END"}}));
  Lines expected =
      concat({{kNumberPrompt + "q41", "PLAYER NUMBER MUST BE FROM 1 TO 125", kNumberPrompt + "20"},
              cardLines(20, "", "CARL DIX"),
              {kSavePrompt + "DAY20", "PLAYER #  21 IS FINAL", kNamePrompt + "END", ""}});
  EXPECT_EQ(expected, screen);
  std::string pars;
  for (int nine = 0; nine < 2; ++nine) pars += " 4 , 4 , 3 , 5 , 4 , 4 , 3 , 4 , 5 ,";
  EXPECT_EQ(", 125 ,, 72 ," + pars + record85(20, "CARL DIX") + " 0 ,FINAL, 0 \r\n",
            entry.files.files.at("DAY20"));
  ASSERT_EQ(1u, entry.journal.journals.size());
  EXPECT_NE(std::string::npos, entry.journal.journals[0].find("8:CARL DIX"));
  EXPECT_EQ(0, entry.players().holeScore[0][1]);
  EXPECT_EQ("", entry.players().playerName[0]);
}

// A hole score whose card's totals would need more than seven significant
// digits is refused at its prompt, and the same hole asked again.
TEST(EnterScoresTest, HoleScoreTheTotalsCannotHoldIsAskedAgain) {
  struct Case {
    std::string typed;  // at hole 4, where the card has 8
  } cases[] = {{"3e38"}, {"-3e38"}, {"1e30"}, {"9999999"}, {"1E-7"}};
  for (const Case& c : cases) {
    EntrySession entry;
    std::vector<std::string> card = kCard85;
    card.insert(card.begin() + 3, c.typed);
    Lines screen = entry.enter(concat({{"7", "BOB KING", "1", "Y"}, card, {"Y", "NO"}}));
    Lines expected = concat(
        {{kNumberPrompt + "7", "PLAYER #  7 IS ", kNamePrompt + "BOB KING", kClassLine1,
          kClassLine2AndPrompt + "1", kFirstConfirmation + "Y", kHolesHeading},
         holeLines({kCard85.begin(), kCard85.begin() + 3}),
         {"HOLE:  4 ? " + c.typed, "THE CARD'S TOTALS CANNOT HOLD THAT SCORE: TYPE THE HOLE AGAIN"},
         holeLines({kCard85.begin() + 3, kCard85.end()}, 4),
         {kTotals85, "ARE THE ENTRIES FOR  MENS MEMBER   BOB KING CORRECT? (Y/N) Y", kDeduction85,
          kResult85, "PLAYER #  8 IS ", kNamePrompt + "NO", ""}});
    EXPECT_EQ(expected, screen) << c.typed;
    EXPECT_EQ(8, entry.players().holeScore[7][4]) << c.typed;
    EXPECT_EQ(74, entry.players().netScore[7]) << c.typed;
  }
}

// The card in the last slot is kept, scored and (at a multiple of 20)
// saved; then the dialogue says the tournament is full and returns.
TEST(EnterScoresTest, FullTournamentAfterTheLastSlot) {
  EntrySession entry(20);
  Lines screen = entry.enter(concat({{"20"}, cardKeys("CARL DIX"), {"DAY20", ""}}));

  Lines expected =
      concat({{kNumberPrompt + "20"},
              cardLines(20, "", "CARL DIX"),
              {kSavePrompt + "DAY20", "THE TOURNAMENT IS FULL: PLAYER NUMBERS GO FROM 1 TO 20", "",
               kPressReturn, ""}});
  EXPECT_EQ(expected, screen);
  EXPECT_EQ(1u, entry.files.files.count("DAY20"));
  EXPECT_EQ(20, entry.state().slot);
  EXPECT_EQ(20, entry.state().tournament.lastSlot);
  EXPECT_EQ(11, entry.players().handicap[20]);
  // The next run starts from the full slot; its card keeps its name.
  EXPECT_EQ(Lines({kNumberPrompt + "END", ""}), entry.enter({"END"}));
  EXPECT_EQ("CARL DIX", entry.players().playerName[20]);
}

TEST(EnterScoresTest, NoTournamentYet) {
  ScriptedSession session;
  session.keyboard.type({"3", "", "10"});
  EXPECT_EQ(0, session.run());

  // [0] the menu, [1] score entry, [2] the menu.
  std::vector<Lines> shown = session.screens();
  ASSERT_EQ(3u, shown.size());
  EXPECT_EQ(Lines({"NO TOURNAMENT YET: SET UP (2) OR RETRIEVE (5) ONE FIRST", "", kPressReturn}),
            shown[1]);
  EXPECT_FALSE(session.program.state.players.exists());
  EXPECT_EQ(0, session.program.state.tournament.lastSlot);
}

}  // namespace
