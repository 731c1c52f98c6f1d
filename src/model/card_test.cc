/*
 * Checks how cards are compared, when a card counts as present, and how one moves into and out of
 * a slot of the player tables. The tests share sampleCard, so a difference comes only from what a
 * test changes itself.
 */
#include "model/card.h"

#include <gtest/gtest.h>

#include "model/player_table.h"
#include "model/tournament.h"

namespace {

Card sampleCard() {
  Card card;
  card.playerNumber = 7;
  card.playerName = "ANN LEE";
  card.classCode = 3;
  // The holes run 4, 5, 3 over and over, 36 for each nine. sameCard never adds them up, so the
  // totals below are plain values to compare.
  for (int h = 1; h <= kHoles; ++h) card.holeScore[h] = static_cast<float>(3 + h % 3);
  card.frontNine = 36;
  card.backNine = 37;
  card.grossScore = 73;
  card.handicap = 2.5f;
  card.netScore = 70.5f;
  return card;
}

TEST(CardTest, SameCardComparesEveryFieldBitForBit) {
  struct Case {
    const char* change;
    // A plain function pointer is enough, because the lambdas capture nothing.
    void (*apply)(Card& card);
    bool same;
  } cases[] = {
      {"nothing", [](Card&) {}, true},
      {"the number", [](Card& c) { c.playerNumber = 8; }, false},
      {"the name", [](Card& c) { c.playerName = "ANN LEE "; }, false},
      {"the class", [](Card& c) { c.classCode = 4; }, false},
      {"hole 1", [](Card& c) { c.holeScore[1] = 5; }, false},
      {"hole 18", [](Card& c) { c.holeScore[18] = 9; }, false},
      {"element 0 of the holes, which no record holds", [](Card& c) { c.holeScore[0] = 1; }, true},
      {"the front nine", [](Card& c) { c.frontNine = 35; }, false},
      {"the back nine", [](Card& c) { c.backNine = 38; }, false},
      {"the gross", [](Card& c) { c.grossScore = 74; }, false},
      {"the handicap", [](Card& c) { c.handicap = 3; }, false},
      {"the net", [](Card& c) { c.netScore = 70; }, false},
  };
  for (const Case& c : cases) {
    Card a = sampleCard();
    Card b = sampleCard();
    c.apply(b);
    EXPECT_EQ(c.same, sameCard(a, b)) << c.change;
    // Swapping the cards must not change the answer.
    EXPECT_EQ(c.same, sameCard(b, a)) << c.change;
  }
  // 0 and -0 are equal numbers but are written apart.
  Card zero = sampleCard();
  zero.netScore = 0;
  Card minusZero = zero;
  minusZero.netScore = -0.0f;
  EXPECT_FALSE(sameCard(zero, minusZero));
}

TEST(CardTest, ACardIsWhatItsHoleOneScoreSays) {
  Card card;
  EXPECT_FALSE(holdsCard(card));
  card.holeScore[2] = 4;  // a score on hole 2 alone is no card
  EXPECT_FALSE(holdsCard(card));
  // The rule is "not 0" rather than "above 0", so -1 counts as a score.
  card.holeScore[1] = -1;
  EXPECT_TRUE(holdsCard(card));
}

TEST(CardTest, ACardPutInASlotIsTheCardInThatSlot) {
  Tournament tournament;
  // Three players give slots 1 to 3, so slot 2 has a neighbour on either side.
  tournament.maxPlayers = 3;
  PlayerTable players;
  allocateTables(tournament, players);
  // Card has no capped scores; the 4s put here first must survive putCardInSlot.
  players.cappedScore[2].fill(4);
  putCardInSlot(players, 2, sampleCard());

  EXPECT_TRUE(sameCard(sampleCard(), cardInSlot(players, 2)));
  for (int h = 1; h <= kDeductibleHoles; ++h) EXPECT_EQ(4, players.cappedScore[2][h]) << h;
  for (int s : {1, 3}) EXPECT_TRUE(sameCard(Card{}, cardInSlot(players, s))) << s;

  // Copied into a card that held a longer name, it is the same card.
  Card reused = sampleCard();
  reused.playerName = "A NAME LONGER THAN ANY OTHER HERE";
  copyCardInSlot(players, 2, reused);
  EXPECT_TRUE(sameCard(sampleCard(), reused));
}

}  // namespace
