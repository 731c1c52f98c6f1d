/*
 * Compares result lines, blanks included, with those made from small tournaments. One field of six
 * cards serves the first two tests; the last two build their own cards for a shared place and for
 * unusual numbers. Tests that pick rows by index count on five lines before the first row: title,
 * method, empty line, label and heading.
 */
#include "results/results_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_cards.h"

namespace {

// Players 4 and 5 tie at net 77 (93 - 16 and 81 - 4). Player 6 has a 0 at hole 18, which makes the
// card a no-return, and class 9 of player 8 falls outside classes 1 to 4.
TournamentFile smallField() {
  return testTournament({
      cardRecord(1, "ANN LEE", 3, "543744345/443544345", 2),
      cardRecord(2, "BOB KING", 1, "554854346/543645365", 11),
      cardRecord(4, "CARL DIX", 1, "457549346/473645395", 16),
      cardRecord(5, "DAVE LONGNAME-SMITHSON", 1, "555555555/444444444", 4),
      cardRecord(6, "EVE", 3, "543744345/443544340", 2),
      cardRecord(8, "FRED", 9, "444444444/444444444", 0),
  });
}

TEST(ResultsTextTest, BlocksWithHeadingsPlacesNotesAndNoReturns) {
  // The back nine less half the handicap settles the tie at 77: 36 - 4/2 is 34 and 46 - 16/2 is
  // 38. EVE's net 68 is the lowest of her class, but an incomplete card is listed after the ranked
  // ones.
  std::vector<std::string> expected = {
      "SPRING OPEN AT RIVERSIDE, 6 CARDS",
      "RANKED BY NET, TIES BROKEN BY COUNTBACK",
      "",
      "MENS MEMBER",
      "PLACE   NO.  NAME                GROSS   HCP   NET  TIE-BREAK",
      "1         2  BOB KING               85    11    74",
      "2         5  DAVE LONGNAME-SMITH    81     4    77  BACK 9 34",
      "3         4  CARL DIX               93    16    77  BACK 9 38",
      "",
      "MENS GUEST",
      "NO CARDS",
      "",
      "LADIES MEMBER",
      "PLACE   NO.  NAME                GROSS   HCP   NET  TIE-BREAK",
      "1         1  ANN LEE                75     2    73",
      "NR        6  EVE                    70     2    68",
      "",
      "LADIES GUEST",
      "NO CARDS",
      "",
      "OTHER CODES",
      "PLACE   NO.  NAME                GROSS   HCP   NET  TIE-BREAK",
      "1         8  FRED                   72     0    72",
  };
  EXPECT_EQ(expected, resultsText(smallField(), StandingsOptions{}));
}

TEST(ResultsTextTest, MethodLineAndCombinedBlock) {
  StandingsOptions options;
  options.byGross = true;
  options.tieBreak = TieBreak::kNone;
  options.combined = true;
  // No two gross scores are equal, so no place is marked T.
  std::vector<std::string> expected = {
      "SPRING OPEN AT RIVERSIDE, 6 CARDS",
      "RANKED BY GROSS, TIES SHARE THE PLACE",
      "",
      "ALL PLAYERS",
      "PLACE   NO.  NAME                GROSS   HCP   NET  TIE-BREAK",
      "1         8  FRED                   72     0    72",
      "2         1  ANN LEE                75     2    73",
      "3         5  DAVE LONGNAME-SMITH    81     4    77",
      "4         2  BOB KING               85    11    74",
      "5         4  CARL DIX               93    16    77",
      "NR        6  EVE                    70     2    68",
  };
  EXPECT_EQ(expected, resultsText(smallField(), options));

  options.combined = false;
  options.byGross = false;
  options.tieBreak = TieBreak::kHandicap;
  EXPECT_EQ("RANKED BY NET, TIES BROKEN BY LOWER HANDICAP, THEN COUNTBACK",
            resultsText(smallField(), options)[1]);
}

// The issue a secretary met: two cards level at every step, below a card
// that the back nine parted from them. Neither shows the back nine's figure.
TEST(ResultsTextTest, APlaceCountbackLeftSharedSaysSo) {
  // ALAN's back nine is 37 - 10/2 = 32 against 36 - 10/2 = 31, so he comes third; the two level
  // cards stand in player number order.
  TournamentFile file = testTournament({
      cardRecord(12, "JOSEPH MORRISON", 1, "555555555/444444444", 10),
      cardRecord(27, "KENNETH FERGUSON", 1, "555555555/444444444", 10),
      cardRecord(3, "ALAN BROWN", 1, "455555555/544444444", 10),
  });
  std::vector<std::string> lines = resultsText(file, StandingsOptions{});
  EXPECT_EQ((std::vector<std::string>{
                "T1       12  JOSEPH MORRISON        81    10    71  TIED ON COUNTBACK",
                "T1       27  KENNETH FERGUSON       81    10    71  TIED ON COUNTBACK",
                "3         3  ALAN BROWN             81    10    71  BACK 9 32",
            }),
            std::vector<std::string>(lines.begin() + 5, lines.begin() + 8));
}

TEST(ResultsTextTest, OneCardAndOddNumbersKeepTheColumns) {
  PlayerRecord card = cardRecord(12, "X", 1, "444444444/444444444", 2.5f);
  // Set after the card is built, so the net need not follow from gross and handicap; the minus
  // takes the sign position and the column stays aligned.
  card.netScore = -3;
  std::vector<std::string> lines = resultsText(testTournament({card}), StandingsOptions{});
  EXPECT_EQ("SPRING OPEN AT RIVERSIDE, 1 CARD", lines[0]);
  EXPECT_EQ("1        12  X                      72   2.5    -3", lines[5]);
}

}  // namespace
