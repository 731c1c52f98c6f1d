// Test only: the tournament fixtures of every test, fuzzer and benchmark:
// tournaments in memory as setup and score entry leave them, the sample
// tournament of the listing and report tests, the file the worked SPRING
// OPEN tournament saves to.
#ifndef CALLAWAY_TESTING_TOURNAMENT_FIXTURE_H_
#define CALLAWAY_TESTING_TOURNAMENT_FIXTURE_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/holes.h"
#include "model/state.h"
#include "testing/scripted_session.h"

// What setup leaves: the settings, maxPlayers INT(players x 1.25) and the
// tables allocated for it. The pars are 4 4 3 5 4 4 3 4 5 on both nines.
void makeTournament(State& state, std::string_view title, std::string_view course, int players);

// One card: the 18 hole scores (holes 1 to 18) and the handicap; the totals
// and the net score follow from them.
struct SampleCard {
  int slot = 0;
  std::string name;
  float classCode = 0;
  std::array<float, kHoles> holes{};
  float handicap = 0;

  float frontNine() const;
  float backNine() const;
  float grossScore() const { return frontNine() + backNine(); }
  float netScore() const { return grossScore() - handicap; }
};

// Puts the card in its slot as score entry leaves it (player number = slot,
// the totals and the net score from the holes and the handicap); the only
// way a fixture fills a slot. The slot must be one of the tables'.
void putCard(PlayerTable& players, const SampleCard& card);

// putCard, and the card's slot made the current slot and the last slot
// shown, as typing the card would leave them.
void scoreCard(State& state, const SampleCard& card);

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

// The card of SPRING OPEN's player `index` (0 ANN LEE, 1 BOB KING, 2 CARL
// DIX; handicaps 2, 11, 16) put in slot `s` by scoreCard.
void scoreSpringOpenCard(State& state, int s, int index);

// SPRING OPEN at RIVERSIDE, set up for 8 players: ANN LEE, BOB KING, slot 3
// left with NO, CARL DIX typed as player 4, END at slot 5 (lastSlot 5).
void setUpSpringOpen(State& state);

// The 18 pars of makeTournament as file fields, each followed by a comma.
std::string parFields();
// The scores and totals of a record, line end included: 18 holes of 5,
// gross 90, handicap 12, net 78.
std::string scoreFields();

// The four lines that saving SPRING OPEN writes.
std::string springOpenFile();

// The keyboard lines that set SPRING OPEN up from the main menu (choice 2),
// and then play it as setUpSpringOpen says (choice 3 twice): a save after
// them writes springOpenFile().
std::vector<std::string> springOpenSetupKeys();
std::vector<std::string> springOpenKeys();
// The card journal a scripted session leaves after springOpenKeys(): the
// setup and three cards (players 1, 2, 4), confirmed at 14:02:11 on
// 24 December 2026.
std::string springOpenJournal();

// The screen lines a menu choice wrote: after the echoed selection line
// "ENTER YOUR SELECTION:   <choice>" up to the next clear of the screen.
std::vector<std::string> dialogueLines(const ScriptedSession& session, std::string_view choice);

#endif  // CALLAWAY_TESTING_TOURNAMENT_FIXTURE_H_
