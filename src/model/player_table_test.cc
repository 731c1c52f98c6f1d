/*
 * Checks the player tables by building them through allocateTables and then reading or writing the
 * vectors directly. The tests cover the state before allocation, the size and zeroing of each
 * table for several maxPlayers values, the rule for when a slot holds a card, and clearSlot's
 * effect on one slot and its neighbours. Each test makes its own tables, because allocateTables
 * needs tables that do not exist yet.
 */
#include "model/player_table.h"

#include <gtest/gtest.h>

#include <array>

#include "model/holes.h"

namespace {

// Checks that every element of every table is as freshly allocated.
void expectAllEmpty(const PlayerTable& players) {
  // The size of playerNumber bounds the index into all nine tables here, so they must be equally
  // long; the allocation test compares the sizes before it calls this.
  for (std::size_t s = 0; s < players.playerNumber.size(); ++s) {
    EXPECT_EQ(0, players.playerNumber[s]) << s;
    EXPECT_EQ((HoleScores{}), players.holeScore[s]) << s;
    EXPECT_EQ((CappedScores{}), players.cappedScore[s]) << s;
    EXPECT_EQ(0, players.frontNine[s]) << s;
    EXPECT_EQ(0, players.backNine[s]) << s;
    EXPECT_EQ(0, players.grossScore[s]) << s;
    EXPECT_EQ(0, players.handicap[s]) << s;
    EXPECT_EQ(0, players.netScore[s]) << s;
    EXPECT_EQ(0, players.classCode[s]) << s;
  }
  // playerName has one element more than the other tables, so it needs a loop of its own to reach
  // the name after the last slot.
  for (std::size_t s = 0; s < players.playerName.size(); ++s) {
    EXPECT_EQ("", players.playerName[s]) << s;
  }
}

TEST(PlayerTableTest, TablesDoNotExistBeforeAllocation) {
  PlayerTable players;
  EXPECT_FALSE(players.exists());
  // With slotLimit at -1 the upper bound refuses even slot 0, so hasSlot needs no separate check
  // that the tables exist.
  EXPECT_FALSE(players.hasSlot(0));
}

TEST(PlayerTableTest, AllocateTablesSizesEveryTableFromMaxPlayers) {
  struct Case {
    float maxPlayers;
    int slotLimit;
  };
  const Case cases[] = {
      {125, 125},  // setup with 100 players
      {250, 250},  // retrieve before any setup
      {2.5f, 2},   // halves to the even neighbour
      {3.5f, 4},  {0, 0},
  };
  for (const Case& c : cases) {
    Tournament tournament;
    tournament.maxPlayers = c.maxPlayers;
    PlayerTable players;
    allocateTables(tournament, players);

    // Slots run from 0 to slotLimit inclusive: a limit of 125 gives 126 elements, and 127 names. A
    // maxPlayers of 0 still gives one slot, so the tables exist.
    const std::size_t slots = static_cast<std::size_t>(c.slotLimit) + 1;
    EXPECT_EQ(c.slotLimit, players.slotLimit) << c.maxPlayers;
    // The rounding goes into slotLimit only; a maxPlayers of 2.5 stays 2.5 while slotLimit becomes
    // 2.
    EXPECT_EQ(c.maxPlayers, tournament.maxPlayers) << c.maxPlayers;
    EXPECT_TRUE(players.exists()) << c.maxPlayers;
    EXPECT_TRUE(players.hasSlot(c.slotLimit)) << c.maxPlayers;
    EXPECT_FALSE(players.hasSlot(c.slotLimit + 1)) << c.maxPlayers;
    EXPECT_FALSE(players.hasSlot(-1)) << c.maxPlayers;
    EXPECT_EQ(slots, players.playerNumber.size()) << c.maxPlayers;
    EXPECT_EQ(slots, players.holeScore.size()) << c.maxPlayers;
    EXPECT_EQ(slots + 1, players.playerName.size()) << c.maxPlayers;
    EXPECT_EQ(slots, players.cappedScore.size()) << c.maxPlayers;
    EXPECT_EQ(slots, players.frontNine.size()) << c.maxPlayers;
    EXPECT_EQ(slots, players.backNine.size()) << c.maxPlayers;
    EXPECT_EQ(slots, players.grossScore.size()) << c.maxPlayers;
    EXPECT_EQ(slots, players.handicap.size()) << c.maxPlayers;
    EXPECT_EQ(slots, players.netScore.size()) << c.maxPlayers;
    EXPECT_EQ(slots, players.classCode.size()) << c.maxPlayers;
    expectAllEmpty(players);
  }
}

TEST(PlayerTableTest, ASlotHoldsACardWhenItsHoleOneScoreIsNotZero) {
  Tournament tournament;
  tournament.maxPlayers = 3;
  PlayerTable players;
  allocateTables(tournament, players);
  players.holeScore[1][2] = 4;  // a score on hole 2 alone is no card
  players.holeScore[2][1] = 5;
  // The rule is "not 0" rather than "above 0", so a negative score on hole 1 still makes a card.
  players.holeScore[3][1] = -1;
  EXPECT_FALSE(players.holdsCard(0));
  EXPECT_FALSE(players.holdsCard(1));
  EXPECT_TRUE(players.holdsCard(2));
  EXPECT_TRUE(players.holdsCard(3));
}

TEST(PlayerTableTest, ClearSlotEmptiesOneSlotOnly) {
  Tournament tournament;
  // Slots 0 to 2 exist, so the slot cleared below has a neighbour on either side: slot 0 as
  // allocated and slot 2 filled.
  tournament.maxPlayers = 2;
  PlayerTable players;
  allocateTables(tournament, players);
  for (int s : {1, 2}) {
    players.playerNumber[s] = static_cast<float>(s);
    players.playerName[s] = "SMITH";
    players.classCode[s] = 3;
    players.holeScore[s].fill(4);
    players.cappedScore[s].fill(4);
    players.frontNine[s] = 36;
    players.backNine[s] = 36;
    players.grossScore[s] = 72;
    players.handicap[s] = 2;
    players.netScore[s] = 70;
  }
  // A copy taken before the call and then emptied by hand at slot 1 is the model. Comparing whole
  // vectors also catches a change to slot 0, slot 2 or the extra name. The change marks are not
  // compared, since a copied SlotChanges starts with everything marked.
  PlayerTable expected = players;
  players.clearSlot(1);

  expected.playerNumber[1] = 0;
  expected.playerName[1] = "";
  expected.classCode[1] = 0;
  expected.holeScore[1] = {};
  expected.cappedScore[1] = {};
  expected.frontNine[1] = expected.backNine[1] = expected.grossScore[1] = 0;
  expected.handicap[1] = expected.netScore[1] = 0;
  EXPECT_EQ(expected.playerNumber, players.playerNumber);
  EXPECT_EQ(expected.playerName, players.playerName);
  EXPECT_EQ(expected.classCode, players.classCode);
  EXPECT_EQ(expected.holeScore, players.holeScore);
  EXPECT_EQ(expected.cappedScore, players.cappedScore);
  EXPECT_EQ(expected.frontNine, players.frontNine);
  EXPECT_EQ(expected.backNine, players.backNine);
  EXPECT_EQ(expected.grossScore, players.grossScore);
  EXPECT_EQ(expected.handicap, players.handicap);
  EXPECT_EQ(expected.netScore, players.netScore);
}

}  // namespace
