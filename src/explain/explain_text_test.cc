#include "explain/explain_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_cards.h"

namespace {

// The worked examples of the method on the par-72 course: scratch, the
// half-hole band, one and a half holes, two and a half with caps, beyond
// the table.
TEST(ExplainTextTest, TheWorkedExamplesLineByLine) {
  struct Case {
    PlayerRecord card;
    std::vector<std::string> expected;
  } cases[] = {
      {cardRecord(7, "DAN FOX", 1, "543644345/443544345", 0),
       {"PLAYER 7 DAN FOX, MENS MEMBER", "GROSS 74, 2 OVER PAR 72",
        "SCRATCH: LESS THAN 3 OVER PAR, NOTHING DEDUCTED", "HANDICAP 0", "NET 74",
        "IN THE FILE: HANDICAP 0, NET 74"}},
      {cardRecord(1, "ANN LEE", 3, "543744345/443544345", 2),
       {"PLAYER 1 ANN LEE, LADIES MEMBER", "GROSS 75, 3 OVER PAR 72",
        "TABLE ROW +3: .5 HOLES TO DEDUCT, ADJUSTMENT -2",
        "WORST HOLES OF 1 TO 16, EACH AT MOST DOUBLE PAR:",
        "  HOLE 4: SCORE 7, TAKEN 7, HALF HOLE: COUNTS 4", "DEDUCTION 4", "ADJUSTMENT -2",
        "HANDICAP 2", "NET 73", "IN THE FILE: HANDICAP 2, NET 73"}},
      {cardRecord(2, "BOB KING", 1, "554854346/543645365", 11),
       {"PLAYER 2 BOB KING, MENS MEMBER", "GROSS 85, 13 OVER PAR 72",
        "TABLE ROW +13: 1.5 HOLES TO DEDUCT, ADJUSTMENT 0",
        "WORST HOLES OF 1 TO 16, EACH AT MOST DOUBLE PAR:", "  HOLE 4: SCORE 8, TAKEN 8",
        "  HOLE 9: SCORE 6, TAKEN 6, HALF HOLE: COUNTS 3", "DEDUCTION 11", "ADJUSTMENT 0",
        "HANDICAP 11", "NET 74", "IN THE FILE: HANDICAP 11, NET 74"}},
      {cardRecord(4, "CARL DIX", 2, "457549346/473645395", 16),
       {"PLAYER 4 CARL DIX, MENS GUEST", "GROSS 93, 21 OVER PAR 72",
        "TABLE ROW +21: 2.5 HOLES TO DEDUCT, ADJUSTMENT -2",
        "WORST HOLES OF 1 TO 16, EACH AT MOST DOUBLE PAR:",
        "  HOLE 6: SCORE 9, TAKEN 8 (DOUBLE PAR)", "  HOLE 11: SCORE 7, TAKEN 7",
        "  HOLE 3: SCORE 7, TAKEN 6 (DOUBLE PAR), HALF HOLE: COUNTS 3", "DEDUCTION 18",
        "ADJUSTMENT -2", "HANDICAP 16", "NET 77", "IN THE FILE: HANDICAP 16, NET 77"}},
      {cardRecord(9, "EVE ROE", 4, "999999977/776666666", 50),
       {"PLAYER 9 EVE ROE, LADIES GUEST", "GROSS 133, 61 OVER PAR 72",
        "BEYOND THE TABLE: MORE THAN 60 OVER PAR, HANDICAP 50", "HANDICAP 50", "NET 83",
        "IN THE FILE: HANDICAP 50, NET 83"}},
  };
  for (const Case& c : cases) {
    TournamentFile file = testTournament({c.card});
    EXPECT_EQ(c.expected, explainText(file, file.records[0])) << c.card.playerName;
  }
}

TEST(ExplainTextTest, AFileThatDiffersFromTheComputationIsNamed) {
  PlayerRecord card = cardRecord(2, "BOB KING", 7, "554854346/543645365", 12);
  card.grossScore = 90;  // the holes count, not the stored gross
  TournamentFile file = testTournament({card});
  std::vector<std::string> lines = explainText(file, file.records[0]);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ("PLAYER 2 BOB KING, CLASS CODE 7", lines.front());
  EXPECT_EQ("GROSS 85, 13 OVER PAR 72", lines[1]);
  EXPECT_EQ((std::vector<std::string>{"HANDICAP 11", "NET 74", "IN THE FILE: HANDICAP 12, NET 73",
                                      "THE FILE DIFFERS FROM THIS: AN EDITED FILE, OR ONE FROM "
                                      "ELSEWHERE"}),
            std::vector<std::string>(lines.end() - 4, lines.end()));
}

// Three holes due on a card with only two holes above 0 among 1 to 16:
// the third value is the 0 that is left, from no hole of its own.
TEST(ExplainTextTest, AValueLeftOnceThePositiveHolesAreTaken) {
  TournamentFile file = testTournament({cardRecord(3, "CY", 1, "990000000/000000099", 0)});
  file.coursePar = 10;  // gross 36: 26 over
  std::vector<std::string> expected = {
      "PLAYER 3 CY, MENS MEMBER",
      "GROSS 36, 26 OVER PAR 10",
      "TABLE ROW +26: 3 HOLES TO DEDUCT, ADJUSTMENT -2",
      "WORST HOLES OF 1 TO 16, EACH AT MOST DOUBLE PAR:",
      "  HOLE 1: SCORE 9, TAKEN 8 (DOUBLE PAR)",
      "  HOLE 2: SCORE 9, TAKEN 8 (DOUBLE PAR)",
      "  NOTHING LEFT TO TAKE: 0",
      "DEDUCTION 16",
      "ADJUSTMENT -2",
      "HANDICAP 14",
      "NET 22",
      "IN THE FILE: HANDICAP 0, NET 36",
      "THE FILE DIFFERS FROM THIS: AN EDITED FILE, OR ONE FROM ELSEWHERE",
  };
  EXPECT_EQ(expected, explainText(file, file.records[0]));
}

// A card typed at score entry and saved is explained with the handicap and
// net the program gave it, holes with fractions included: its gross is the
// front nine plus the back nine as score entry adds them up, and the file's
// seven digits of the handicap and net are what the program wrote. Added
// hole by hole from 1 to 18 in single precision, the first card's holes
// come to a little more than 93, a gross no table row matches; the
// second's to exactly 95, where the program's sum is a little more.
TEST(ExplainTextTest, ACardAsScoreEntrySavedItIsExplainedAsTheProgramWorkedIt) {
  struct Case {
    std::vector<std::string> holes;
    std::vector<std::string> expectedEnd;  // the gross line, then the last three
  } cases[] = {
      {{"5.4", "6.3", "6.1", "4", "4.1", "4.1", "6.4", "5", "5", "5", "6", "4", "4.3", "6.4", "5",
        "5", "6", "4.9"},
       {"GROSS 93, 21 OVER PAR 72", "HANDICAP 13.7", "NET 79.3",
        "IN THE FILE: HANDICAP 13.7, NET 79.3"}},
      {{"6.7", "6", "5", "5", "6.1", "6", "5.7", "4.4", "4", "5", "5.7", "6", "6.1", "5", "5",
        "4.2", "4.1", "5"},
       {"GROSS 95.00001, 23.00001 OVER PAR 72", "HANDICAP 0", "NET 95.00001",
        "IN THE FILE: HANDICAP 0, NET 95.00001"}},
  };
  for (const Case& c : cases) {
    TournamentFile file = typedCardFile(c.holes);
    std::vector<std::size_t> cards = cardsOfPlayer(file, 1);
    ASSERT_EQ(1u, cards.size());
    std::vector<std::string> lines = explainText(file, file.records[cards[0]]);
    ASSERT_GE(lines.size(), 4u);
    std::vector<std::string> end = {lines[1]};
    end.insert(end.end(), lines.end() - 3, lines.end());
    EXPECT_EQ(c.expectedEnd, end) << c.expectedEnd[0];
  }
}

TEST(ExplainTextTest, CardsOfAPlayerAreFoundByNumber) {
  TournamentFile file = testTournament({
      cardRecord(4, "A", 1, "444444444/444444444", 0),
      cardRecord(5, "B", 1, "044444444/444444444", 0),  // no card: hole 1 is 0
      cardRecord(4, "C", 1, "444444444/444444444", 0),
  });
  EXPECT_EQ((std::vector<std::size_t>{0, 2}), cardsOfPlayer(file, 4));
  EXPECT_TRUE(cardsOfPlayer(file, 5).empty());
  EXPECT_TRUE(cardsOfPlayer(file, 0).empty());  // the closing record
}

}  // namespace
