#include "results/standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "results/note_number.h"
#include "testing/test_cards.h"

namespace {

// The player number of a line's card, as "7".
std::string numberOf(const TournamentFile& file, const StandingLine& line) {
  return std::to_string(static_cast<int>(cardOf(file, line).playerNumber));
}

// One line per card of `file`'s standings: place, player number and note,
// as "T3 7 BACK 9 31".
std::vector<std::string> placesOf(const TournamentFile& file, const StandingsBlock& block) {
  std::vector<std::string> lines;
  for (const StandingLine& line : block.lines) {
    std::string text = placeText(line) + " " + numberOf(file, line);
    if (!noteText(line).empty()) text += " " + noteText(line);
    lines.push_back(text);
  }
  return lines;
}

struct Card {
  float number;
  const char* holes;
  float handicap;
};

std::vector<std::string> rankMensMembers(const std::vector<Card>& cards,
                                         const StandingsOptions& options) {
  std::vector<PlayerRecord> records;
  for (const Card& c : cards) records.push_back(cardRecord(c.number, "P", 1, c.holes, c.handicap));
  TournamentFile file = testTournament(records);
  Standings standings = computeStandings(file, options);
  return placesOf(file, standings.blocks.at(0));
}

StandingsOptions by(TieBreak tieBreak, bool gross = false) {
  StandingsOptions options;
  options.tieBreak = tieBreak;
  options.byGross = gross;
  return options;
}

// Pairs of cards with equal nets that countback separates at each of its
// steps, and cards it cannot separate. The handicap's fraction is taken off
// at each step; the note shows the card's own value at the deciding step.
TEST(StandingsTest, CountbackBreaksTiesAtTheFirstStepThatDiffers) {
  struct Case {
    const char* what;
    std::vector<Card> cards;
    std::vector<std::string> expected;
  } cases[] = {
      {"back nine less half the handicap",
       {{1, "455555555/544444444", 10}, {2, "555555555/444444444", 10}},
       {"1 2 BACK 9 31", "2 1 BACK 9 32"}},
      {"the half handicap decides between different handicaps",
       {{1, "555555554/444444444", 10}, {2, "555555555/444444444", 11}},
       {"1 2 BACK 9 30.5", "2 1 BACK 9 31"}},
      {"last six less a third",
       {{1, "555555555/444544444", 10}, {2, "555555555/544444444", 10}},
       {"1 2 LAST 6 20.67", "2 1 LAST 6 21.67"}},
      {"last three less a sixth",
       {{1, "555555555/444444544", 10}, {2, "555555555/444544444", 10}},
       {"1 2 LAST 3 10.33", "2 1 LAST 3 11.33"}},
      {"hole 18 less an eighteenth",
       {{1, "555555555/444444445", 10}, {2, "555555555/444444544", 10}},
       {"1 2 HOLE 18 3.44", "2 1 HOLE 18 4.44"}},
      {"equal at every step: the place is shared and says so",
       {{2, "555555555/444444444", 10}, {1, "555555555/444444444", 10}},
       {"T1 1 TIED ON COUNTBACK", "T1 2 TIED ON COUNTBACK"}},
      // The back nine parts the pair from the third card, not the pair
      // itself: its figure would read as if it had decided their place.
      {"two equal cards above a third: shared, no step's figure",
       {{3, "455555555/544444444", 10},
        {1, "555555555/444444444", 10},
        {2, "555555555/444444444", 10}},
       {"T1 1 TIED ON COUNTBACK", "T1 2 TIED ON COUNTBACK", "3 3 BACK 9 32"}},
      {"a shared place between two decided ones",
       {{1, "555555565/344444444", 10},
        {2, "555555555/444444444", 10},
        {3, "555555555/444444444", 10},
        {4, "555555554/444444445", 10}},
       {"1 1 BACK 9 30", "T2 2 TIED ON COUNTBACK", "T2 3 TIED ON COUNTBACK", "4 4 BACK 9 32"}},
      {"a middle card is noted with the deeper of its two steps",
       {{1, "555555555/444444444", 10},
        {2, "455555555/544444444", 10},
        {3, "455555555/444544444", 10}},
       {"1 1 BACK 9 31", "2 2 LAST 6 20.67", "3 3 LAST 6 21.67"}},
      // Handicaps 7 and 13: the fractions are equal at the last six (18 -
      // 7/3 and 20 - 13/3 are both 15 2/3) and the last three (9 - 7/6 and
      // 10 - 13/6), though single-precision division rounds the last six's
      // two values differently; only hole 18 parts them.
      {"values equal by the rule are equal, whatever the rounding of a third",
       {{1, "555555555/444333333", 7}, {2, "555555567/544433433", 13}},
       {"1 2 HOLE 18 2.28", "2 1 HOLE 18 2.61"}},
      {"different nets need no tie-break",
       {{1, "555555555/444444444", 10}, {2, "555555555/444444444", 9}},
       {"1 1", "2 2"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, rankMensMembers(c.cards, by(TieBreak::kCountback))) << c.what;
  }
}

TEST(StandingsTest, HandicapMethodThenCountback) {
  struct Case {
    const char* what;
    std::vector<Card> cards;
    std::vector<std::string> expected;
  } cases[] = {
      {"the lower handicap wins an equal net",
       {{1, "555555555/444444444", 11}, {2, "555555554/444444444", 10}},
       {"1 2 LOWER HCP 10", "2 1 LOWER HCP 11"}},
      {"equal handicaps go on to countback",
       {{1, "455555555/544444444", 10}, {2, "555555555/444444444", 10}},
       {"1 2 BACK 9 31", "2 1 BACK 9 32"}},
      {"equal all through: shared",
       {{1, "555555555/444444444", 10}, {2, "555555555/444444444", 10}},
       {"T1 1 TIED ON COUNTBACK", "T1 2 TIED ON COUNTBACK"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, rankMensMembers(c.cards, by(TieBreak::kHandicap))) << c.what;
  }
}

TEST(StandingsTest, NoTieBreakSharesPlacesAndSkipsTheNextOnes) {
  std::vector<Card> cards = {{1, "555555555/444444444", 10},  // net 71
                             {2, "455555555/544444444", 10},  // 71
                             {3, "555555555/444444444", 12},  // 69
                             {4, "555555555/444444444", 11},  // 70
                             {5, "555555555/444444444", 9}};  // 72
  EXPECT_EQ((std::vector<std::string>{"1 3", "2 4", "T3 1", "T3 2", "5 5"}),
            rankMensMembers(cards, by(TieBreak::kNone)));
}

TEST(StandingsTest, ByGrossRanksGrossesAndCountsBackWithoutFractions) {
  std::vector<Card> tied = {{1, "555555555/444444444", 10}, {2, "455555555/544444444", 3}};
  EXPECT_EQ((std::vector<std::string>{"1 1 BACK 9 36", "2 2 BACK 9 37"}),
            rankMensMembers(tied, by(TieBreak::kCountback, true)));
  EXPECT_EQ((std::vector<std::string>{"T1 1", "T1 2"}),
            rankMensMembers(tied, by(TieBreak::kNone, true)));
  // The lower net (player 1) does not matter.
  std::vector<Card> apart = {{1, "555555555/444444444", 20}, {2, "555555554/444444444", 0}};
  EXPECT_EQ((std::vector<std::string>{"1 2", "2 1"}),
            rankMensMembers(apart, by(TieBreak::kCountback, true)));
}

// A large field ranked against a plain reading of the rule, worked in
// whole numbers (36ths of a stroke): nets and handicaps in halves, many
// cards level on every step, player numbers shared by several cards and
// given out of order, -0 beside 0. Once as it stands; once with a last card
// whose handicap is a tenth, which no whole number of half strokes is, so
// that the standings cannot take their quicker sort; once through
// rankRecords with the records given out of order. Every way gives the
// reference's order of records.
TEST(StandingsTest, ALargeFieldRanksAsTheRuleReads) {
  std::vector<PlayerRecord> records;
  unsigned draw = 12345;
  auto next = [&draw](unsigned range) {
    draw = draw * 1103515245u + 12345u;
    return (draw >> 16) % range;
  };
  for (int i = 0; i < 3000; ++i) {
    std::string holes;
    for (int h = 0; h < 18; ++h) holes += static_cast<char>('3' + next(3));
    float number = static_cast<float>(next(900));
    PlayerRecord card = cardRecord(number, "P", 1, holes, static_cast<float>(next(8)) / 2);
    if (i % 500 == 3) card.playerNumber = -0.0f;
    records.push_back(card);
  }
  // The reference: net (or gross), then each step's value, lowest first,
  // then the player number, then the record.
  auto referenceOrder = [](const std::vector<PlayerRecord>& cards, const StandingsOptions& options,
                           std::vector<std::size_t> order) {
    auto values = [&](const PlayerRecord& c) {
      auto sum = [&](int first) {
        long total = 0;
        for (int h = first; h <= 18; ++h) total += static_cast<long>(c.holeScore[h]);
        return total;
      };
      long h2 = static_cast<long>(c.handicap * 2);  // the handicap in halves
      bool gross = options.byGross;
      std::vector<long> v = {gross ? 2 * static_cast<long>(c.grossScore)
                                   : static_cast<long>(c.netScore * 2)};
      if (options.tieBreak == TieBreak::kHandicap) v.push_back(h2);
      if (options.tieBreak != TieBreak::kNone) {
        v.push_back(36 * sum(10) - (gross ? 0 : 9 * h2));
        v.push_back(36 * sum(13) - (gross ? 0 : 6 * h2));
        v.push_back(36 * sum(16) - (gross ? 0 : 3 * h2));
        v.push_back(36 * sum(18) - (gross ? 0 : h2));
      }
      v.push_back(static_cast<long>(c.playerNumber));
      return v;
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      std::vector<long> va = values(cards[a]);
      std::vector<long> vb = values(cards[b]);
      return va != vb ? va < vb : a < b;
    });
    return order;
  };
  const StandingsOptions kinds[] = {by(TieBreak::kCountback), by(TieBreak::kHandicap),
                                    by(TieBreak::kNone), by(TieBreak::kCountback, true)};
  for (const StandingsOptions& options : kinds) {
    std::vector<std::size_t> all(records.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    std::vector<std::size_t> expected = referenceOrder(records, options, all);
    auto ranked = [](const StandingsBlock& block, std::size_t limit) {
      std::vector<std::size_t> order;
      for (const StandingLine& line : block.lines) {
        if (line.record < limit) order.push_back(line.record);
      }
      return order;
    };
    TournamentFile file = testTournament(records);
    EXPECT_EQ(expected, ranked(computeStandings(file, options).blocks[0], records.size()));

    std::vector<PlayerRecord> withTenth = records;
    withTenth.push_back(cardRecord(5, "LAST", 1, "999999999/999999999", 0.1f));
    TournamentFile slow = testTournament(withTenth);
    StandingsBlock block = computeStandings(slow, options).blocks[0];
    EXPECT_EQ(records.size(), block.lines[records.size()].record);
    EXPECT_EQ(expected, ranked(block, records.size()));

    std::vector<std::size_t> shuffled = all;
    for (std::size_t i = shuffled.size() - 1; i > 0; --i)
      std::swap(shuffled[i], shuffled[next(i + 1)]);
    EXPECT_EQ(expected, ranked(rankRecords(file, shuffled, options), records.size()));
  }
}

// The cards of one file in every kind of block: each class, other codes,
// incomplete cards, and records that are not cards.
TournamentFile mixedField() {
  PlayerRecord noHole1 = cardRecord(9, "NO CARD", 1, "055555555/444444444", 0);
  PlayerRecord cutShort;
  cutShort.playerNumber = 10;
  cutShort.playerName = "CUT SHORT";
  cutShort.classCode = 1;
  return testTournament({
      cardRecord(7, "NR LOW", 1, "505555555/444444444", 40),  // hole 2 empty, net 36
      cardRecord(3, "MEN B", 1, "555555555/444444444", 9),    // 72
      cardRecord(1, "MEN A", 1, "555555555/444444444", 10),   // 71
      noHole1,
      cardRecord(4, "LADY", 3, "555555555/444444444", 20),         // 61
      cardRecord(2, "ODD CODE", 2.5f, "555555555/444444444", 30),  // 51
      cardRecord(6, "NR TOO", 1, "555555555/444444440", 0),        // hole 18 empty
      cardRecord(5, "CODE 7", 7, "555555555/444444444", 15),       // 66
      cutShort,
  });
}

TEST(StandingsTest, BlocksPerClassWithNoReturnsAfterTheRankedCards) {
  TournamentFile file = mixedField();
  Standings standings = computeStandings(file, StandingsOptions{});
  EXPECT_EQ(7, standings.cards);
  struct Expected {
    int classCode;
    std::string label;
    std::vector<std::string> places;
  } expected[] = {
      {1, "MENS MEMBER", {"1 1", "2 3", "NR 6", "NR 7"}},
      {2, "MENS GUEST", {}},
      {3, "LADIES MEMBER", {"1 4"}},
      {4, "LADIES GUEST", {}},
      {0, "OTHER CODES", {"1 2", "2 5"}},
  };
  ASSERT_EQ(std::size(expected), standings.blocks.size());
  for (std::size_t b = 0; b < standings.blocks.size(); ++b) {
    const StandingsBlock& block = standings.blocks[b];
    EXPECT_EQ(expected[b].classCode, block.classCode) << b;
    EXPECT_EQ(expected[b].label, block.label) << b;
    EXPECT_EQ(expected[b].places, placesOf(file, block)) << b;
  }
  const StandingLine& noReturn = standings.blocks[0].lines[2];
  EXPECT_FALSE(noReturn.ranked);
  EXPECT_EQ(0, noReturn.placeNumber);
}

TEST(StandingsTest, CombinedRanksTheWholeFieldInOneBlock) {
  StandingsOptions options;
  options.combined = true;
  TournamentFile file = mixedField();
  Standings standings = computeStandings(file, options);
  ASSERT_EQ(1u, standings.blocks.size());
  EXPECT_EQ("ALL PLAYERS", standings.blocks[0].label);
  EXPECT_EQ((std::vector<std::string>{"1 2", "2 4", "3 5", "4 1", "5 3", "NR 6", "NR 7"}),
            placesOf(file, standings.blocks[0]));
}

// A line names its card's record; the card is the file's, as it stands.
TEST(StandingsTest, ALineLeadsToTheCardAsTheFileHasIt) {
  TournamentFile file = mixedField();
  file.records[2].netScore = 50;  // an edited net is taken as it stands
  StandingLine line = computeStandings(file, StandingsOptions{}).blocks[0].lines[0];
  EXPECT_EQ("1", placeText(line));
  EXPECT_EQ(1, line.placeNumber);
  EXPECT_TRUE(line.ranked);
  EXPECT_EQ(2u, line.record);
  const PlayerRecord& card = cardOf(file, line);
  EXPECT_EQ(&file.records[2], &card);
  EXPECT_EQ(1, card.playerNumber);
  EXPECT_EQ("MEN A", card.playerName);
  EXPECT_EQ(81, card.grossScore);
  EXPECT_EQ(50, card.netScore);
}

// A line holds no pointer into its file: kept after the file is gone it
// is still whole, and asked of a file without its record it refuses
// rather than reading past that file's records.
TEST(StandingsTest, ALineOutlivesItsFileSafely) {
  Standings standings;
  {
    TournamentFile file = mixedField();
    standings = computeStandings(file, StandingsOptions{});
  }
  const StandingLine& line = standings.blocks[0].lines[0];
  EXPECT_EQ("1", placeText(line));
  EXPECT_EQ(2u, line.record);
  TournamentFile shorter = testTournament({cardRecord(1, "ONLY", 1, "555555555/444444444", 0)});
  EXPECT_THROW(cardOf(shorter, line), std::out_of_range);
}

TEST(StandingsTest, AFileWithoutCardsHasEmptyClassBlocks) {
  Standings standings = computeStandings(testTournament({}), StandingsOptions{});
  EXPECT_EQ(0, standings.cards);
  ASSERT_EQ(4u, standings.blocks.size());
  for (const StandingsBlock& block : standings.blocks) EXPECT_TRUE(block.lines.empty());
}

// The step that tells two cards apart, whichever comes first, with the
// higher-ranked card's value first; nothing where no step does.
TEST(StandingsTest, DecidingStepNamesTheStepAndBothValues) {
  PlayerRecord low = cardRecord(1, "P", 1, "555555555/444444444", 10);      // net 71, back 36
  PlayerRecord high = cardRecord(2, "Q", 1, "455555555/544444444", 10);     // net 71, back 37
  PlayerRecord highHcp = cardRecord(3, "R", 1, "555555555/444444445", 11);  // net 71
  PlayerRecord other = cardRecord(4, "S", 1, "555555555/444444445", 10);    // net 72
  struct Case {
    const char* what;
    PlayerRecord first;
    PlayerRecord second;
    StandingsOptions options;
    std::string expected;  // "NAME FIRST SECOND", or "" for none
  } cases[] = {
      {"countback, in order", low, high, by(TieBreak::kCountback), "BACK 9 31 32"},
      {"countback, the other way round", high, low, by(TieBreak::kCountback), "BACK 9 31 32"},
      {"the lower handicap", highHcp, high, by(TieBreak::kHandicap), "LOWER HCP 10 11"},
      {"the same card", low, low, by(TieBreak::kCountback), ""},
      {"shared places have no step", low, high, by(TieBreak::kNone), ""},
      {"different scores", low, other, by(TieBreak::kCountback), ""},
  };
  for (const Case& c : cases) {
    std::optional<TieBreakStep> step = decidingStep(c.first, c.second, c.options);
    std::string got;
    if (step) got = step->name + " " + noteNumber(step->first) + " " + noteNumber(step->second);
    EXPECT_EQ(c.expected, got) << c.what;
  }
}

// Any set of records ranks as one class block does.
TEST(StandingsTest, RankRecordsRanksJustTheRecordsGiven) {
  TournamentFile file = testTournament({
      cardRecord(1, "A", 1, "555555555/444444444", 10),
      cardRecord(2, "B", 2, "455555555/544444444", 10),
      cardRecord(3, "C", 3, "444444444/444444444", 0),
      cardRecord(4, "D", 4, "444444444/044444444", 0),
  });
  StandingsBlock block = rankRecords(file, {1, 0, 3}, by(TieBreak::kCountback));
  EXPECT_EQ(0, block.classCode);
  EXPECT_EQ("", block.label);
  EXPECT_EQ((std::vector<std::string>{"1 1 BACK 9 31", "2 2 BACK 9 32", "NR 4"}),
            placesOf(file, block));
  EXPECT_EQ(3u, block.lines[2].record);
}

// The leaders are the whole ranking's first lines, places and all, at any
// limit, a shared place cut through included; NR cards are not among them.
TEST(StandingsTest, RankLeadersAreTheFirstLinesOfTheWholeRanking) {
  std::vector<PlayerRecord> cards = {
      cardRecord(1, "A", 1, "555555555/444444444", 10),
      cardRecord(2, "B", 1, "444444444/444444444", 0),
      cardRecord(3, "C", 1, "455555555/544444444", 10),
      cardRecord(4, "D", 1, "444444444/444444444", 0),
      cardRecord(5, "E", 1, "444444444/044444444", 0),
      cardRecord(6, "F", 1, "555555555/555555555", 9),
  };
  TournamentFile file = testTournament(cards);
  std::vector<std::size_t> records = {0, 1, 2, 3, 4, 5};
  StandingsBlock whole = rankRecords(file, records, by(TieBreak::kCountback));
  std::vector<std::string> places;
  for (const StandingLine& line : whole.lines) {
    if (line.ranked) places.push_back(placeText(line) + " " + numberOf(file, line));
  }
  ASSERT_EQ((std::vector<std::string>{"1 1", "2 3", "T3 2", "T3 4", "5 6"}), places);
  for (std::size_t limit = 0; limit <= 6; ++limit) {
    bool complete = false;
    StandingsBlock leaders = rankLeaders(file, records, by(TieBreak::kCountback), limit, complete);
    std::vector<std::string> got;
    for (const StandingLine& line : leaders.lines) {
      got.push_back(placeText(line) + " " + numberOf(file, line));
      EXPECT_EQ("", noteText(line));
    }
    // A cut through the shared third place takes both.
    std::size_t kept = limit == 3 ? 4 : std::min<std::size_t>(limit, 5);
    EXPECT_EQ(std::vector<std::string>(places.begin(), places.begin() + kept), got) << limit;
    EXPECT_EQ(kept == 5, complete) << limit;
  }
}

}  // namespace
