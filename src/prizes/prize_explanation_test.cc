#include "prizes/prize_explanation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_cards.h"

namespace {

// The cases the prize-giving of e2e/prizes_test.cc does not reach: a class
// no prize is for, an NR card with many holes empty, several prizes to a
// player, a number with no card.
TEST(PrizeExplanationTest, WhyAPlayerTakesNothing) {
  TournamentFile file = testTournament({
      cardRecord(1, "ANN", 3, "444444444/444444444", 0),
      cardRecord(2, "BOB", 2, "444444444/444444444", 0),
      cardRecord(3, "CY", 1, "444444444/400000444", 0),
      cardRecord(4, "DI", 1, "444444444/444004444", 0),
  });
  PrizeTerm ladies;
  ladies.name = "LADIES";
  ladies.classes = {3, 4};
  PrizeTerm all;
  all.name = "ALL";
  PrizeTerms terms;
  terms.prizes = {ladies, all};
  terms.onePrizePerPlayer = false;
  struct Case {
    float player;
    std::vector<std::string> expected;
  } cases[] = {
      {1,
       {"PRIZES BY CLUB", "TAKES LADIES: 1ST, NET 72", "TAKES ALL: T1ST, NET 72",
        "    SHARED WITH 2 BOB"}},
      {3, {"PRIZES BY CLUB", "NO PLACE PRIZE: AN NR CARD (5 HOLES LEFT EMPTY) IS NEVER PLACED"}},
      {4,
       {"PRIZES BY CLUB", "NO PLACE PRIZE: AN NR CARD (HOLES 13, 14 LEFT EMPTY) IS NEVER PLACED"}},
      {9, {"PRIZES BY CLUB"}},
  };
  PrizeList list = allocatePrizes(file, terms);
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, prizeExplanation(file, terms, list, c.player, "CLUB")) << c.player;
  }
  terms.prizes = {ladies};
  list = allocatePrizes(file, terms);
  EXPECT_EQ((std::vector<std::string>{"PRIZES BY THE DEFAULT TERMS",
                                      "NO PLACE PRIZE IN THE TERMS IS FOR MENS GUEST"}),
            prizeExplanation(file, terms, list, 2, ""));
}

}  // namespace
