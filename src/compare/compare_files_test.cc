/*
 * Checks compareFiles against complete lists of expected lines, so the wording, the order and the
 * count are all pinned. In the first test each case edits a second copy of one small tournament,
 * and the report is compared with what that edit should produce. The second test passes the same
 * two files in both orders, to show that a name belongs to the argument's side and not to its
 * contents.
 */
#include "compare/compare_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "testing/test_cards.h"

namespace {

// Builds a new file on each call, so a case that edits its copy cannot affect the first file or a
// later case. Records 0, 1 and 2 are players 1, 2 and 4; the changes below rely on these indexes.
TournamentFile springOpen() {
  return testTournament({cardRecord(1, "ANN LEE", 3, "543744345/443544345", 2),
                         cardRecord(2, "BOB KING", 1, "554854346/543645365", 11),
                         cardRecord(4, "CARL DIX", 2, "457549346/473645395", 16)});
}

TEST(CompareFilesTest, PairsOfFilesCardByCard) {
  struct Case {
    const char* what;
    std::function<void(TournamentFile&)> change;  // made to the second file
    std::vector<std::string> expected;
  } cases[] = {
      {"the same cards", [](TournamentFile&) {}, {"NO DIFFERENCES BETWEEN DAY1 AND DAY1B"}},
      {"a hole typed differently, with its totals",
       [](TournamentFile& b) {
         // One stroke more on hole 7 also moves the front nine, the gross and the net by one,
         // hence four lines for a single changed digit.
         b.records[1] = cardRecord(2, "BOB KING", 1, "554854446/543645365", 11);
       },
       {"PLAYER 2 BOB KING: HOLE 7: 3 -> 4", "PLAYER 2 BOB KING: FRONT NINE: 44 -> 45",
        "PLAYER 2 BOB KING: GROSS: 85 -> 86", "PLAYER 2 BOB KING: NET: 74 -> 75",
        "4 DIFFERENCES BETWEEN DAY1 AND DAY1B"}},
      {"name, class, handicap",
       [](TournamentFile& b) {
         b.records[2].playerName = "CARL DIXON";
         b.records[2].classCode = 1;
         // The stored net stays as it was, so no NET line is expected: the fields are compared as
         // they stand, not worked out again from the handicap.
         b.records[2].handicap = 16.5f;
       },
       {"PLAYER 4 CARL DIX: NAME: CARL DIX -> CARL DIXON", "PLAYER 4 CARL DIX: CLASS: 2 -> 1",
        "PLAYER 4 CARL DIX: HANDICAP: 16 -> 16.5", "3 DIFFERENCES BETWEEN DAY1 AND DAY1B"}},
      {"cards only in one file, by number; a record without scores is no card",
       [](TournamentFile& b) {
         // This has to come before the insert, which moves player 1 from index 0 to 1.
         b.records[0].holeScore[1] = 0;
         b.records.insert(b.records.begin(), cardRecord(7, "DAN FOX", 1, "444444444/444444444", 0));
       },
       {"PLAYER 1 ANN LEE: ONLY IN DAY1", "PLAYER 7 DAN FOX: ONLY IN DAY1B",
        "2 DIFFERENCES BETWEEN DAY1 AND DAY1B"}},
      {"settings first",
       [](TournamentFile& b) {
         b.tournamentTitle = "SPRING CUP";
         b.courseName = "RIVERSIDE EAST";
         b.coursePar = 71;
         b.holePar[9] = 4;
         // The stored totals are not touched, so only the hole itself is reported.
         b.records[0].holeScore[18] = 4;
       },
       {"TITLE: SPRING OPEN -> SPRING CUP", "COURSE: RIVERSIDE -> RIVERSIDE EAST",
        "COURSE PAR: 72 -> 71", "HOLE 9 PAR: 5 -> 4", "PLAYER 1 ANN LEE: HOLE 18: 5 -> 4",
        "5 DIFFERENCES BETWEEN DAY1 AND DAY1B"}},
      {"the cards in another order, a difference found by number",
       [](TournamentFile& b) {
         // The last record is the closing one and not a card, so it keeps its place at the end.
         // After the reversal index 0 is player 4.
         std::reverse(b.records.begin(), b.records.end() - 1);
         b.records[0].classCode = 1;
       },
       {"PLAYER 4 CARL DIX: CLASS: 2 -> 1", "1 DIFFERENCE BETWEEN DAY1 AND DAY1B"}},
      {"a number on two cards of one file is reported, not guessed at",
       [](TournamentFile& b) {
         b.records.insert(b.records.begin(),
                          cardRecord(2, "BO KING", 1, "554854346/543645365", 11));
         // Player 4 is at index 3 here, moved up from 2 by the card inserted at the front.
         b.records[3].playerName = "CARL DICKS";
       },
       {"DAY1B: PLAYER 2 IS ON 2 CARDS, NOT COMPARED",
        "PLAYER 4 CARL DIX: NAME: CARL DIX -> CARL DICKS", "2 DIFFERENCES BETWEEN DAY1 AND DAY1B"}},
  };
  for (const Case& c : cases) {
    TournamentFile b = springOpen();
    c.change(b);
    CompareReport report = compareFiles(springOpen(), "DAY1", b, "DAY1B");
    EXPECT_EQ(c.expected, report.lines) << c.what;
    // The closing line is in the list but is no difference: for equal files this is 1 - 1 = 0.
    EXPECT_EQ(static_cast<int>(c.expected.size()) - 1, report.differences) << c.what;
  }
}

TEST(CompareFilesTest, EachFileNamedOnItsOwnSide) {
  TournamentFile a = springOpen();
  a.records.insert(a.records.begin(), cardRecord(4, "CARL DIX", 2, "457549346/473645395", 16));
  TournamentFile b = testTournament({});
  EXPECT_EQ((std::vector<std::string>{
                "DAY1: PLAYER 4 IS ON 2 CARDS, NOT COMPARED", "PLAYER 1 ANN LEE: ONLY IN DAY1",
                "PLAYER 2 BOB KING: ONLY IN DAY1", "3 DIFFERENCES BETWEEN DAY1 AND EMPTY"}),
            compareFiles(a, "DAY1", b, "EMPTY").lines);
  // The empty file is now the one called DAY1, and the cards are reported under EMPTY. The closing
  // line keeps its order, as the names did not move.
  EXPECT_EQ((std::vector<std::string>{
                "EMPTY: PLAYER 4 IS ON 2 CARDS, NOT COMPARED", "PLAYER 1 ANN LEE: ONLY IN EMPTY",
                "PLAYER 2 BOB KING: ONLY IN EMPTY", "3 DIFFERENCES BETWEEN DAY1 AND EMPTY"}),
            compareFiles(b, "DAY1", a, "EMPTY").lines);
}

}  // namespace
