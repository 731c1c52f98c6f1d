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

void putTotals(PlayerTable& players, int s, const std::string& name, float classCode, float gross,
               float net) {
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
