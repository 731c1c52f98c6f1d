#include "reports/class_statistics.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testing/tournament_fixture.h"

namespace {

// All thirteen fields on one line, so that a failure shows every result.
std::string describe(const ClassStatistics& s) {
  std::ostringstream out;
  out << "lowGross " << s.lowGross << " [" << s.lowGrossName << "] highGross " << s.highGross
      << " [" << s.highGrossName << "] lowFrontNine " << s.lowFrontNine << " ["
      << s.lowFrontNineName << "] lowBackNine " << s.lowBackNine << " [" << s.lowBackNineName
      << "] highHole " << s.highHole << " [" << s.highHoleName << "] on " << s.highHoleNumber
      << " lowNet " << s.lowNet << " [" << s.lowNetName << "]";
  return out.str();
}

TEST(ClassStatisticsTest, SampleTournamentPerClass) {
  State state;
  fillSampleTournament(state);
  struct Case {
    float reportClass;
    ClassStatistics expected;
  } cases[] = {
      // Mens members: BOB and CARL tie on 85 and CARL, the later slot, is
      // named; "END" holds the highest gross and the highest hole but is
      // passed over for the low net (its 70); "FINAL" in slot 5 (80 gross,
      // 36 back nine, 12 on hole 1, 72 net) takes part in nothing.
      {1, ClassStatistics{85, "CARL WHITE", 95, "END", 41, "BOB JONES", 42, "CARL WHITE", 9, "END",
                          4, 75, "BOB JONES"}},
      // Mens guests after the "FINAL" slot and beyond maxPlayers (FRED in
      // slot 9) are found; DAN and FRED tie on net 77 and on 6 as the
      // highest hole: FRED and his last 6, hole 17. GUS's code 2.5 counts
      // in no class.
      {2, ClassStatistics{89, "FRED BLACK", 92, "DAN BROWN", 44, "FRED BLACK", 45, "FRED BLACK", 6,
                          "FRED BLACK", 17, 77, "FRED BLACK"}},
      // Ladies members: EVE's 8 on holes 4 and 12 is reported on hole 12.
      {3, ClassStatistics{89, "ANN SMITH", 93, "EVE GREEN", 44, "ANN SMITH", 45, "ANN SMITH", 8,
                          "EVE GREEN", 12, 77, "ANN SMITH"}},
      // Nobody played as a ladies guest.
      {4, ClassStatistics{0, "", 0, "", 0, "", 0, "", 0, "", 0, 0, ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(describe(c.expected), describe(findClassStatistics(state.players, c.reportClass)))
        << "class " << c.reportClass;
  }
}

TEST(ClassStatisticsTest, ReportsEachSearchAsItStarts) {
  State state;
  fillSampleTournament(state);
  std::vector<std::string> progress;
  findClassStatistics(state.players, 1,
                      [&](std::string_view text) { progress.emplace_back(text); });
  std::vector<std::string> expected = {
      "CALCULATING HIGHEST SCORE ON ONE HOLE  FOR ",
      "HIGHEST SCORE FOR THE DAY FOR  ",
      "LOWEST SCORE ON FRONT NINE FOR  ",
      "AND LOWEST ON THE BACK NINE FOR  ",
      "FIND LOW GROSS FOR  ",
      "FIND LOW  N E T  FOR ",
  };
  EXPECT_EQ(expected, progress);
}

// Tables for slots 0 to 3 with the totals set directly.
PlayerTable smallTables() {
  Tournament t;
  t.maxPlayers = 3;
  PlayerTable players;
  allocateTables(t, players);
  return players;
}

// Every hole not yet set gets 1, so that the card is complete.
void putTotals(PlayerTable& players, int s, const std::string& name, float classCode, float gross,
               float net) {
  for (int h = 1; h <= kHoles; ++h) {
    if (players.holeScore[s][h] == 0) players.holeScore[s][h] = 1;
  }
  players.playerName[s] = name;
  players.classCode[s] = classCode;
  players.grossScore[s] = gross;
  players.frontNine[s] = gross / 2;
  players.backNine[s] = gross / 2;
  players.netScore[s] = net;
}

TEST(ClassStatisticsTest, LooksAtSlotsOneToTheLastSlotOnly) {
  PlayerTable players = smallTables();
  players.holeScore[0][5] = 9;
  putTotals(players, 0, "SLOT ZERO", 4, 60, 50);
  players.holeScore[3][7] = 7;
  putTotals(players, 3, "LAST SLOT", 4, 90, 80);
  EXPECT_EQ(describe(ClassStatistics{90, "LAST SLOT", 90, "LAST SLOT", 45, "LAST SLOT", 45,
                                     "LAST SLOT", 7, "LAST SLOT", 7, 80, "LAST SLOT"}),
            describe(findClassStatistics(players, 4)));
}

// A card with a hole of 0 (a player who did not finish) wins no lowest
// value that the 0 makes lower: not low gross, not low net, not the low
// nine that holds it. Highest gross and the hole search still take it.
TEST(ClassStatisticsTest, IncompleteCardsWinNoLowestValueTheirZeroMakes) {
  struct Card {
    const char* name;
    std::vector<float> holes;
    float net;
  };
  const Card whole = {"WHOLE", {5, 5, 4, 8, 5, 4, 3, 4, 6, 5, 4, 3, 6, 4, 5, 3, 6, 5}, 74};
  // A 0 on hole 3 and a 12 on hole 4; back nine 33.
  const Card noFront = {"NO FRONT", {5, 5, 0, 12, 4, 4, 3, 4, 5, 4, 4, 3, 4, 4, 4, 3, 4, 3}, 70};
  // Holes 14 to 18 left at 0, the way a no return is typed: gross 51.
  const Card noBack = {"NO BACK", {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 4, 0, 0, 0, 0, 0}, 51};
  // The highest gross, 170, with hole 18 at 0.
  const Card noReturn = {
      "NO RETURN", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0}, 160};
  struct Case {
    const char* what;
    std::vector<Card> cards;  // slots 1, 2, ...
    ClassStatistics expected;
  } cases[] = {
      {"a 0 in each nine, and a highest gross with a 0",
       {whole, noFront, noBack, noReturn},
       ClassStatistics{85, "WHOLE", 170, "NO RETURN", 36, "NO BACK", 33, "NO FRONT", 12, "NO FRONT",
                       4, 74, "WHOLE"}},
      {"the same cards, the whole one last",
       {noBack, noReturn, noFront, whole},
       ClassStatistics{85, "WHOLE", 170, "NO RETURN", 36, "NO BACK", 33, "NO FRONT", 12, "NO FRONT",
                       4, 74, "WHOLE"}},
      {"only incomplete cards: no low gross, no low net",
       {noFront, noBack},
       ClassStatistics{0, "", 75, "NO FRONT", 36, "NO BACK", 33, "NO FRONT", 12, "NO FRONT", 4, 0,
                       ""}},
  };
  for (const Case& c : cases) {
    Tournament t;
    t.maxPlayers = static_cast<float>(c.cards.size());
    PlayerTable players;
    allocateTables(t, players);
    for (std::size_t i = 0; i < c.cards.size(); ++i) {
      int s = static_cast<int>(i) + 1;
      const Card& card = c.cards[i];
      players.playerName[s] = card.name;
      players.classCode[s] = 1;
      for (int h = 1; h <= kHoles; ++h) {
        players.holeScore[s][h] = card.holes[h - 1];
        (h <= 9 ? players.frontNine : players.backNine)[s] += card.holes[h - 1];
      }
      players.grossScore[s] = players.frontNine[s] + players.backNine[s];
      players.netScore[s] = card.net;
    }
    EXPECT_EQ(describe(c.expected), describe(findClassStatistics(players, 1))) << c.what;
  }
}

TEST(ClassStatisticsTest, ZeroTakesNoPartAndNothingAboveAThousandIsLowest) {
  struct Case {
    float gross;
    float expectedLowGross;
    float expectedHighGross;
  } cases[] = {
      {0, 0, 0},
      {1000, 1000, 1000},
      {1002, 0, 1002},
  };
  for (const Case& c : cases) {
    PlayerTable players = smallTables();
    putTotals(players, 2, "ONLY ONE", 1, c.gross, c.gross);
    ClassStatistics s = findClassStatistics(players, 1);
    EXPECT_EQ(c.expectedLowGross, s.lowGross) << c.gross;
    EXPECT_EQ(c.expectedLowGross == 0 ? "" : "ONLY ONE", s.lowGrossName) << c.gross;
    EXPECT_EQ(c.expectedHighGross, s.highGross) << c.gross;
  }
}

}  // namespace
