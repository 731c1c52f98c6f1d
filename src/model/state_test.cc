#include "model/state.h"

#include <gtest/gtest.h>

#include "model/holes.h"

namespace {

// A state right after program start, with tables for slots 0 to 9 whose
// slot s holds class code codes[s].
State stateWithCodes(std::initializer_list<float> codes) {
  State state;
  state.tournament.maxPlayers = 9;
  allocateTables(state.tournament, state.players);
  int s = 0;
  for (float code : codes) state.players.classCode[s++] = code;
  return state;
}

TEST(StateTest, StartsWithZerosAndEmptyTexts) {
  State state;
  const Tournament& t = state.tournament;
  EXPECT_EQ("", t.tournamentTitle);
  EXPECT_EQ("", t.courseName);
  EXPECT_EQ(0, t.coursePar);
  EXPECT_EQ((HoleScores{}), t.holePar);
  EXPECT_EQ(0, t.maxPlayers);
  EXPECT_FALSE(state.players.exists());
  EXPECT_EQ(0, t.lastSlot);
  EXPECT_EQ(0, state.slot);
  EXPECT_FALSE(state.players.exists());
}

TEST(StateTest, LookUpClassNameLeavesClassNameAloneForCodesOutsideOneToFour) {
  // Slots 0 to 3: no card, a fraction, a code read from a file, no card.
  State state = stateWithCodes({0, 2.5f, 7, 0});
  std::string className;
  for (float slot : {0.0f, 1.0f, 2.0f, 3.0f}) {
    lookUpClassName(state.players, slot, className);
    EXPECT_EQ("", className) << slot;
  }
}

TEST(StateTest, LookUpClassNameKeepsTheLastLabelFound) {
  struct Case {
    float slot;
    std::string_view className;
  };
  // Slot:             0  1  2     3  4  5
  State state = stateWithCodes({3, 1, 2.5f, 4, 7, 2});
  const Case cases[] = {
      {0, " LADIES MEMBER "},
      {2, " LADIES MEMBER "},  // 2.5 is no code
      {1, " MENS MEMBER   "},
      {4, " MENS MEMBER   "},  // 7 is no code
      {3, " LADIES GUEST  "},
      // The slot is rounded to the nearest whole number, halves to even.
      {0.5f, " LADIES MEMBER "},  // slot 0, not 1
      {1.5f, " LADIES MEMBER "},  // slot 2, not 1
      {3.5f, " LADIES MEMBER "},  // slot 4, not 3
      {2.6f, " LADIES GUEST  "},  // slot 3
      {4.6f, " MENS GUEST    "},  // slot 5
  };
  std::string className;
  for (const Case& c : cases) {
    lookUpClassName(state.players, c.slot, className);
    EXPECT_EQ(c.className, className) << c.slot;
  }
}

}  // namespace
