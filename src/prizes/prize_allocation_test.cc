/*
 * Checks the prize allocation on small fields built in memory, with cards chosen so that scores
 * tie or differ just where a rule decides. One helper builds a prize's terms and another flattens
 * its awards into lines, so places, winners and reasons are compared together as text. The order
 * of the prizes in the terms matters, because a player who wins an earlier one may be passed over
 * in a later one. Other tests cover what those lines leave out: the records of players passed
 * over, a tie longer than the first stretch of ranking, the twos' pool, and the words for places
 * and money.
 */
#include "prizes/prize_allocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prizes/prize_text.h"
#include "testing/test_cards.h"

namespace {

// Each award of a prize as "PLACE NUMBER", then its reasons after " / ".
std::vector<std::string> awardsOf(const PrizeAwards& prize) {
  std::vector<std::string> lines;
  for (const Award& award : prize.awards) {
    // The number is a float, so it goes through int to read "3" and not "3.000000"; awardPlace
    // puts the T before a shared place, giving "T3RD 3".
    std::string line = awardPlace(award) + " " + std::to_string(int(award.card.playerNumber));
    for (const std::string& reason : award.reasons) line += " / " + reason;
    lines.push_back(line);
  }
  return lines;
}

// The defaults are a net prize decided on countback, so a case spells out only where it departs
// from that.
PrizeTerm prize(std::string name, std::vector<int> classes, int places,
                TieBreak tieBreak = TieBreak::kCountback, bool byGross = false) {
  PrizeTerm term;
  term.name = std::move(name);
  term.classes = std::move(classes);
  term.places = places;
  term.tieBreak = tieBreak;
  term.byGross = byGross;
  return term;
}

// Five men: 1 and 2 on net 70 alike on every step, 3, 4 and 5 on net 72
// alike too; 6 an NR card with the lowest net; a lady on 69.
TournamentFile field() {
  // The last argument is the handicap: 72 less 2 makes the 70 of 1 and 2, and 71 less 2 the 69 of
  // 7. The 0 at the tenth hole is what makes 6 an NR card. Changing any score here moves the
  // expected lines of the whole table below.
  return testTournament({
      cardRecord(1, "A", 1, "444444444/444444444", 2),
      cardRecord(2, "B", 1, "444444444/444444444", 2),
      cardRecord(3, "C", 1, "444444444/444444444", 0),
      cardRecord(4, "D", 1, "444444444/444444444", 0),
      cardRecord(5, "E", 1, "444444444/444444444", 0),
      cardRecord(6, "F", 1, "444444444/044444444", 9),
      cardRecord(7, "G", 3, "444444444/444444443", 2),
  });
}

TEST(PrizeAllocationTest, PlacesTiesAndHoldersGoDownTheRanking) {
  // `expected` holds one list for each prize, so a prize nobody wins still needs its empty list.
  // In the first case 1 and 2 share place 1, the next place is 1 + 2 = 3, and 3, 4 and 5 share
  // that; with two places, 3 is already past the end and they get nothing.
  struct Case {
    const char* what;
    std::vector<PrizeTerm> prizes;
    bool onePrizePerPlayer;
    std::vector<std::vector<std::string>> expected;
  } cases[] = {
      {"a tie countback cannot break is shared and skips the next place",
       {prize("MEN", {1}, 3)},
       true,
       {{"T1ST 1 / SHARED WITH 2 B", "T1ST 2 / SHARED WITH 1 A", "T3RD 3 / SHARED BY 3 PLAYERS",
         "T3RD 4 / SHARED BY 3 PLAYERS", "T3RD 5 / SHARED BY 3 PLAYERS"}}},
      {"a shared place running past the last place is shared there by all",
       {prize("MEN", {1}, 2)},
       true,
       {{"T1ST 1 / SHARED WITH 2 B", "T1ST 2 / SHARED WITH 1 A"}}},
      {"one place and a tie for it",
       {prize("MEN", {1}, 1)},
       true,
       {{"T1ST 1 / SHARED WITH 2 B", "T1ST 2 / SHARED WITH 1 A"}}},
      {"holders are passed over and the next players move up",
       {prize("ALL", {}, 1), prize("MEN", {1}, 2)},
       true,
       {{"1ST 7"}, {"T1ST 1 / SHARED WITH 2 B", "T1ST 2 / SHARED WITH 1 A"}}},
      {"the holders above a shared place are named on each of its awards",
       {prize("FIRST", {1}, 1), prize("SECOND", {1}, 1, TieBreak::kNone)},
       true,
       {{"T1ST 1 / SHARED WITH 2 B", "T1ST 2 / SHARED WITH 1 A"},
        {"T1ST 3 / SHARED BY 3 PLAYERS / MOVES UP: 1 A TAKES FIRST / MOVES UP: 2 B TAKES FIRST",
         "T1ST 4 / SHARED BY 3 PLAYERS / MOVES UP: 1 A TAKES FIRST / MOVES UP: 2 B TAKES FIRST",
         "T1ST 5 / SHARED BY 3 PLAYERS / MOVES UP: 1 A TAKES FIRST / MOVES UP: 2 B TAKES "
         "FIRST"}}},
      {"several prizes to a player when the terms allow it",
       {prize("ALL", {}, 1), prize("LADIES", {3}, 1), prize("MEN", {1}, 1)},
       false,
       {{"1ST 7"}, {"1ST 7"}, {"T1ST 1 / SHARED WITH 2 B", "T1ST 2 / SHARED WITH 1 A"}}},
      {"a class without cards gives nothing", {prize("GUESTS", {2, 4}, 3)}, true, {{}}},
      {"by gross on the lower handicap, three share past both places; never the NR card",
       {prize("GROSS", {1}, 2, TieBreak::kHandicap, true)},
       true,
       {{"T1ST 3 / ON LOWER HANDICAP: 0 AGAINST 2 / SHARED BY 3 PLAYERS",
         "T1ST 4 / ON LOWER HANDICAP: 0 AGAINST 2 / SHARED BY 3 PLAYERS",
         "T1ST 5 / ON LOWER HANDICAP: 0 AGAINST 2 / SHARED BY 3 PLAYERS"}}},
  };
  for (const Case& c : cases) {
    // By gross every whole man's card is 72, so the handicap decides: 3, 4
    // and 5 (0) before 1 and 2 (2); the NR card 6, gross 64, is not ranked.
    PrizeTerms terms;
    terms.prizes = c.prizes;
    terms.onePrizePerPlayer = c.onePrizePerPlayer;
    // The field is a temporary gone after this statement; the list can still be read because its
    // cards are copies.
    PrizeList list = allocatePrizes(field(), terms);
    // Asserted, not expected, since the loop below indexes the list's prizes by the expected
    // count.
    ASSERT_EQ(c.expected.size(), list.prizes.size()) << c.what;
    for (std::size_t p = 0; p < c.expected.size(); ++p) {
      EXPECT_EQ(c.expected[p], awardsOf(list.prizes[p])) << c.what << ", prize " << p;
    }
  }
}

// A card without a name is named by its number alone, with no blank after.
TEST(PrizeAllocationTest, PlayersWithoutANameAreNamedByTheirNumber) {
  // onePrizePerPlayer is left at its default, which must be true here: without it no holder is
  // looked up and 3 would win the second prize too.
  PrizeTerms terms;
  terms.prizes = {prize("ALL", {}, 1), prize("MEN", {1}, 2)};
  // Card 3 wins ALL on 71, leaving 4 and 5 tied on 72. The name of blanks must come out like the
  // empty one, as listedName drops trailing blanks until nothing is left.
  TournamentFile file = testTournament({
      cardRecord(3, "", 1, "444444444/444444443", 0),
      cardRecord(4, "   ", 1, "444444444/444444444", 0),
      cardRecord(5, "EVE", 1, "444444444/444444444", 0),
  });
  PrizeList list = allocatePrizes(file, terms);
  EXPECT_EQ((std::vector<std::string>{"T1ST 4 / SHARED WITH 5 EVE / MOVES UP: 3 TAKES ALL",
                                      "T1ST 5 / SHARED WITH 4 / MOVES UP: 3 TAKES ALL"}),
            awardsOf(list.prizes[1]));
}

TEST(PrizeAllocationTest, PassedOverPlayersKeepThePlaceAndThePrizeTheyHold) {
  PrizeTerms terms;
  terms.prizes = {prize("ALL", {}, 1), prize("LADIES", {3}, 1)};
  // Net 69 against 70, so 7 takes ALL and stands first again among the ladies.
  TournamentFile file = testTournament({
      cardRecord(7, "G", 3, "444444444/444444443", 2),
      cardRecord(8, "H", 3, "444444444/444444444", 2),
  });
  PrizeList list = allocatePrizes(file, terms);
  EXPECT_EQ((std::vector<std::string>{"1ST 8 / MOVES UP: 7 G TAKES ALL"}),
            awardsOf(list.prizes[1]));
  ASSERT_EQ(1u, list.prizes[1].passedOver.size());
  EXPECT_EQ(7.0f, list.prizes[1].passedOver[0].card.playerNumber);
  // Passing over a holder does not use up the place, so 7 is recorded at the same place 1 that 8
  // then takes.
  EXPECT_EQ(1, list.prizes[1].passedOver[0].place);
  // An index into the terms' prizes: 0 is ALL, the prize held, not LADIES, where 7 was passed
  // over.
  EXPECT_EQ(0u, list.prizes[1].passedOver[0].heldPrize);
}

// Far more players tied than the places, and holders in the way: the
// prize goes down its ranking as far as it must, however far that is.
TEST(PrizeAllocationTest, ALongTieAndManyHoldersAreFollowedToTheirEnd) {
  std::vector<PlayerRecord> cards;
  for (int n = 1; n <= 60; ++n) cards.push_back(cardRecord(n, "P", 1, "444444444/444444444", 0));
  // One stroke worse, 73 against 72: outside the tie, and the only card left for the second prize.
  cards.push_back(cardRecord(61, "Q", 1, "444444444/444444445", 0));
  TournamentFile file = testTournament(cards);
  PrizeTerms terms;
  // The first prize starts by asking for 2 * 1 + 0 + 16 = 18 lines. If those end inside the tie,
  // nothing is awarded and the limit grows to 72, more than the 61 cards.
  terms.prizes = {prize("FIRST", {1}, 1), prize("NEXT", {1}, 1)};
  PrizeList list = allocatePrizes(file, terms);
  ASSERT_EQ(60u, list.prizes[0].awards.size());
  for (const Award& award : list.prizes[0].awards) {
    EXPECT_EQ(1, award.place);
    EXPECT_TRUE(award.shared);
    EXPECT_EQ(std::vector<std::string>{"SHARED BY 60 PLAYERS"}, award.reasons);
  }
  // All 60 hold FIRST: the next goes past them to 61.
  ASSERT_EQ(1u, list.prizes[1].awards.size());
  EXPECT_EQ(61.0f, list.prizes[1].awards[0].card.playerNumber);
  // The reason only counts the players once there are more than three, but each of them is still
  // recorded.
  EXPECT_EQ(60u, list.prizes[1].passedOver.size());
  EXPECT_EQ(std::vector<std::string>{"MOVES UP PAST 60 PLAYERS WHO HOLD PRIZES"},
            list.prizes[1].awards[0].reasons);
}

// In the first case 1000 over three 2s is 333 each, 999 in all, and 1 cent stays. Card 1 has two
// of them and takes 666; card 2 has none and gets no entry. Without any 2 the whole pool is left
// and no division is made; with an empty pool the 2 is still listed, at 0 cents.
TEST(PrizeAllocationTest, TwosAreSplitToTheCentWhatIsLeftStaysInThePool) {
  struct Case {
    std::int64_t pool;
    std::vector<PlayerRecord> cards;
    int twos;
    std::int64_t share;
    std::int64_t left;
    std::vector<std::int64_t> shares;
  } cases[] = {
      {1000,
       {cardRecord(1, "A", 1, "442444444/442444444", 0),
        cardRecord(2, "B", 1, "444444444/444444444", 0),
        cardRecord(3, "C", 2, "444444444/444444442", 0)},
       3,
       333,
       1,
       {666, 333}},
      // A 2 on an NR card is a 2 scored.
      {5000, {cardRecord(1, "A", 1, "442444444/044444444", 0)}, 1, 5000, 0, {5000}},
      {5000, {cardRecord(1, "A", 1, "444444444/444444444", 0)}, 0, 0, 5000, {}},
      {0, {cardRecord(1, "A", 1, "442444444/444444444", 0)}, 1, 0, 0, {0}},
  };
  for (const Case& c : cases) {
    PrizeTerms terms;
    terms.twos.paid = true;
    terms.twos.poolCents = c.pool;
    PrizeList list = allocatePrizes(testTournament(c.cards), terms);
    EXPECT_EQ(c.twos, list.twos.twos) << c.pool;
    EXPECT_EQ(c.share, list.twos.shareCents) << c.pool;
    EXPECT_EQ(c.left, list.twos.leftCents) << c.pool;
    std::vector<std::int64_t> shares;
    for (const TwosShare& share : list.twos.shares) shares.push_back(share.cents);
    EXPECT_EQ(c.shares, shares) << c.pool;
  }
  // Unpaid, nothing is counted.
  PrizeTerms unpaid;
  EXPECT_EQ(0, allocatePrizes(field(), unpaid).twos.twos);
}

// The last two digits are looked at before the last one: 111 ends in 11 and takes TH, while 101
// ends in 01 and takes ST.
TEST(PrizeAllocationTest, PlaceWordsAndMoney) {
  struct Case {
    int place;
    const char* word;
  } places[] = {{1, "1ST"},     {2, "2ND"},     {3, "3RD"},      {4, "4TH"},   {11, "11TH"},
                {12, "12TH"},   {13, "13TH"},   {21, "21ST"},    {22, "22ND"}, {101, "101ST"},
                {111, "111TH"}, {112, "112TH"}, {1000, "1000TH"}};
  for (const Case& c : places) EXPECT_EQ(c.word, placeWord(c.place));
  struct Money {
    std::int64_t cents;
    const char* text;
  } money[] = {{0, "0.00"}, {5, "0.05"}, {50, "0.50"}, {4550, "45.50"}, {123456, "1234.56"}};
  for (const Money& m : money) EXPECT_EQ(m.text, moneyText(m.cents));
}

}  // namespace
