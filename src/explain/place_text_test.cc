#include "explain/place_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_cards.h"

namespace {

StandingsOptions by(TieBreak tieBreak) {
  StandingsOptions options;
  options.tieBreak = tieBreak;
  return options;
}

// The cards of a small men's field, record by record: ANN and BOB level on
// net 71 until the back nine; CARL, DAN and EVE on net 70 with CARL apart
// at the back nine and DAN and EVE level at every step; FAY alone; GUS with
// two holes empty.
TournamentFile field() {
  return testTournament({
      cardRecord(1, "ANN", 1, "455555555/544444444", 10),   // back 37: 32
      cardRecord(2, "BOB", 1, "555555555/444444444", 10),   // back 36: 31
      cardRecord(3, "CARL", 1, "555555555/444444444", 11),  // 70, back 30.5
      cardRecord(4, "DAN", 1, "455555555/544444444", 11),   // 70, back 31.5
      cardRecord(5, "EVE", 1, "455555555/544444444", 11),   // 70, as DAN
      cardRecord(6, "FAY", 1, "444444444/444444444", 0),    // 72
      cardRecord(7, "GUS", 1, "505555555/444444440", 0),    // NR
      cardRecord(8, "HAL", 3, "555555555/444444444", 11),   // 70 in another class
  });
}

TEST(PlaceTextTest, APlaceAndTheStepsThatDecidedIt) {
  struct Case {
    const char* what;
    std::size_t record;
    TieBreak tieBreak;
    std::vector<std::string> expected;
  } cases[] = {
      {"a score of its own", 5, TieBreak::kCountback, {"PLACE 6 OF 6 IN MENS MEMBER, NET 72"}},
      {"decided at the first step",
       0,
       TieBreak::kCountback,
       {"PLACE 5 OF 6 IN MENS MEMBER, NET 71", "NET 71 IS ALSO THE SCORE OF:", "  PLAYER 2 BOB",
        "TIE-BREAK BY COUNTBACK, LOWEST FIRST:", "BACK 9 (HOLES 10-18 LESS 1/2 HCP): THIS CARD 32",
        "  PLAYER 2 BOB 31", "DECIDED BY BACK 9: PLACE 5"}},
      // A card of another class with the same net is not in the tie.
      {"the winner of a tie of three",
       2,
       TieBreak::kCountback,
       {"PLACE 1 OF 6 IN MENS MEMBER, NET 70", "NET 70 IS ALSO THE SCORE OF:", "  PLAYER 4 DAN",
        "  PLAYER 5 EVE", "TIE-BREAK BY COUNTBACK, LOWEST FIRST:",
        "BACK 9 (HOLES 10-18 LESS 1/2 HCP): THIS CARD 30.5", "  PLAYER 4 DAN 31.5",
        "  PLAYER 5 EVE 31.5", "DECIDED BY BACK 9: PLACE 1"}},
      // Each step shows the cards still level with this one: CARL only at
      // the first.
      {"level at every step",
       3,
       TieBreak::kCountback,
       {"PLACE T2 OF 6 IN MENS MEMBER, NET 70", "NET 70 IS ALSO THE SCORE OF:", "  PLAYER 3 CARL",
        "  PLAYER 5 EVE", "TIE-BREAK BY COUNTBACK, LOWEST FIRST:",
        "BACK 9 (HOLES 10-18 LESS 1/2 HCP): THIS CARD 31.5", "  PLAYER 3 CARL 30.5",
        "  PLAYER 5 EVE 31.5", "LAST 6 (HOLES 13-18 LESS 1/3 HCP): THIS CARD 20.33",
        "  PLAYER 5 EVE 20.33", "LAST 3 (HOLES 16-18 LESS 1/6 HCP): THIS CARD 10.17",
        "  PLAYER 5 EVE 10.17", "HOLE 18 (HOLE 18 LESS 1/18 HCP): THIS CARD 3.39",
        "  PLAYER 5 EVE 3.39", "TIED ON COUNTBACK: PLACE T2 IS SHARED"}},
      {"the handicap first",
       0,
       TieBreak::kHandicap,
       {"PLACE 5 OF 6 IN MENS MEMBER, NET 71", "NET 71 IS ALSO THE SCORE OF:", "  PLAYER 2 BOB",
        "TIE-BREAK BY THE LOWER HANDICAP, THEN COUNTBACK, LOWEST FIRST:",
        "LOWER HCP (THE HANDICAP): THIS CARD 10", "  PLAYER 2 BOB 10",
        "BACK 9 (HOLES 10-18 LESS 1/2 HCP): THIS CARD 32", "  PLAYER 2 BOB 31",
        "DECIDED BY BACK 9: PLACE 5"}},
      {"no tie-break",
       1,
       TieBreak::kNone,
       {"PLACE T4 OF 6 IN MENS MEMBER, NET 71", "NET 71 IS ALSO THE SCORE OF:", "  PLAYER 1 ANN",
        "NO TIE-BREAK: EQUAL SCORES SHARE THE PLACE"}},
      {"an incomplete card",
       6,
       TieBreak::kCountback,
       {"NR (NO RETURN): HOLES 2 AND 18 ARE EMPTY, SO THE CARD IS NOT RANKED IN MENS MEMBER"}},
  };
  TournamentFile file = field();
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, placeText(file, c.record, by(c.tieBreak))) << c.what;
  }
}

TEST(PlaceTextTest, ByGrossTheStepsHaveNoFractionsAndARecordThatIsNoCardHasNoPlace) {
  StandingsOptions gross;
  gross.byGross = true;
  TournamentFile file = testTournament({
      cardRecord(1, "ANN", 1, "455555555/544444444", 10),
      cardRecord(2, "BOB", 1, "555555555/444444444", 3),
      cardRecord(3, "NO CARD", 1, "055555555/444444444", 0),
  });
  EXPECT_EQ((std::vector<std::string>{
                "PLACE 1 OF 2 IN MENS MEMBER, GROSS 81",
                "GROSS 81 IS ALSO THE SCORE OF:", "  PLAYER 1 ANN",
                "TIE-BREAK BY COUNTBACK, LOWEST FIRST:", "BACK 9 (HOLES 10-18): THIS CARD 36",
                "  PLAYER 1 ANN 37", "DECIDED BY BACK 9: PLACE 1"}),
            placeText(file, 1, gross));
  EXPECT_EQ(std::vector<std::string>{}, placeText(file, 2, gross));
}

}  // namespace
