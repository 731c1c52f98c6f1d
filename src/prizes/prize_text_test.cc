#include "prizes/prize_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prizes/prize_explanation.h"
#include "testing/test_cards.h"
#include "text/text_columns.h"

namespace {

// The longest of everything the terms and the file allow: names of 30
// characters for the prizes, long player names and numbers, 1000 places,
// every class named, ties on the handicap, more passed over than are named.
// No line of the list or of an explanation passes 80 columns.
TEST(PrizeTextTest, EveryLineFitsInEightyColumnsWithTheLongestTerms) {
  const std::string longName(40, 'W');
  std::vector<PlayerRecord> cards;
  for (int n = 0; n < 8; ++n) {
    cards.push_back(cardRecord(9999990 + n, longName, 1 + n % 4, "222222222/222222222", 0));
  }
  cards.push_back(cardRecord(9999999, longName, 2.5f, "222222222/022222222", 0));
  TournamentFile file = testTournament(cards);
  PrizeTerms terms;
  for (int p = 0; p < 3; ++p) {
    PrizeTerm prize;
    prize.name = std::string(kMaxPrizeNameColumns - 1, 'P') + std::to_string(p);
    prize.byGross = p == 1;
    prize.classes = p == 2 ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{};
    prize.places = p == 0 ? 1 : kMaxPrizePlaces;
    prize.tieBreak = TieBreak::kHandicap;
    terms.prizes.push_back(prize);
  }
  terms.sidePrizes = {{std::string(kMaxPrizeNameColumns, 'S'), 9999999, 1},
                      {std::string(kMaxPrizeNameColumns, 'T'), 9999998, 2}};
  terms.twos = {true, 100000000};
  PrizeList list = allocatePrizes(file, terms);
  std::vector<std::string> lines = prizeText(file, terms, list);
  for (const PlayerRecord& card : cards) {
    std::vector<std::string> more =
        prizeExplanation(file, terms, list, card.playerNumber, "PRIZES.toml");
    lines.insert(lines.end(), more.begin(), more.end());
  }
  ASSERT_GT(lines.size(), 40u);
  // The title line is the file's own, as in the results: not counted.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_LE(textColumns(lines[i]), 80) << lines[i];
  }
  // The places shared by all eight under the handicap rule, and the rule
  // named in full.
  EXPECT_NE(std::string::npos,
            std::find(lines.begin(), lines.end(),
                      "BY GROSS, ALL CLASSES, 1000 PLACES, TIES ON HANDICAP, THEN COUNTBACK") -
                lines.begin());
}

// A prize nobody takes says why: no complete card competes for it, or
// every one that does holds a prize filled before it.
TEST(PrizeTextTest, APrizeNotAwardedSaysWhy) {
  TournamentFile file = testTournament({
      cardRecord(1, "ANN", 3, "444444444/444444444", 2),
      cardRecord(2, "BEA", 3, "444444444/444444445", 2),
      cardRecord(3, "CAL", 1, "444444444/444444444", 0),
      cardRecord(4, "DON", 2, "444444444/044444444", 0),
  });
  struct Case {
    const char* what;
    std::vector<int> classes;
    const char* expected;
  } cases[] = {
      {"no card in the class", {4}, "NOT AWARDED: NO COMPLETE CARD"},
      {"an NR card only", {2}, "NOT AWARDED: NO COMPLETE CARD"},
      {"every lady holds BEST NET", {3}, "NOT AWARDED: EVERY COMPLETE CARD HOLDS A HIGHER PRIZE"},
  };
  for (const Case& c : cases) {
    PrizeTerms terms;
    PrizeTerm best;
    best.name = "BEST NET";
    best.places = 3;
    PrizeTerm later;
    later.name = "LATER";
    later.classes = c.classes;
    later.places = 2;
    terms.prizes = {best, later};
    std::vector<std::string> lines = prizeText(file, terms, allocatePrizes(file, terms));
    std::vector<std::string> expected = {"", "LATER", prizeRule(later), c.expected};
    ASSERT_LE(expected.size(), lines.size()) << c.what;
    EXPECT_EQ(expected, std::vector<std::string>(lines.end() - 4, lines.end())) << c.what;
  }
}

}  // namespace
