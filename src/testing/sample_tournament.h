// Test only: a small tournament as score entry would leave it, shared by
// the tests of the listing and the statistics report.
#ifndef CALLAWAY_TESTING_SAMPLE_TOURNAMENT_H_
#define CALLAWAY_TESTING_SAMPLE_TOURNAMENT_H_

#include <array>
#include <string>
#include <vector>

#include "model/state.h"

// One card: the 18 hole scores (holes 1 to 18) and the handicap; the totals
// and the net score follow from them.
struct SampleCard {
  int slot = 0;
  std::string name;
  float classCode = 0;
  std::array<float, 18> holes{};
  float handicap = 0;

  float frontNine() const;
  float backNine() const;
  float grossScore() const { return frontNine() + backNine(); }
  float netScore() const { return grossScore() - handicap; }
};

// Puts the card in its slot as score entry leaves it (player number = slot).
void putCard(PlayerTable& players, const SampleCard& card);

// The cards of the sample tournament, slots 1 to 10 of tables for slots 0
// to 10:
//   1 ANN SMITH    ladies member     6 DAN BROWN   mens guest
//   2 BOB JONES    mens member       7 EVE GREEN   ladies member, 8 on holes 4 and 12
//   3 END          mens member       8 (no card)
//   4 CARL WHITE   mens member       9 FRED BLACK  mens guest (beyond maxPlayers)
//   5 FINAL        mens member      10 GUS HILL    class code 2.5
// BOB and CARL share the low gross of the mens members (85); "END" holds
// their highest gross and would hold the low net; the "FINAL" slot would
// hold the best values of every search. No ladies guest played.
std::vector<SampleCard> sampleCards();

// Sets up "SPRING CUP" at "PINE VALLEY" (par 72, tables for slots 0 to 10,
// maxPlayers then lowered to 8 as a second setup would leave it) and puts
// the sample cards in.
void fillSampleTournament(State& state);

#endif  // CALLAWAY_TESTING_SAMPLE_TOURNAMENT_H_
