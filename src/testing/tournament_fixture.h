// Test only: tournaments in memory as setup and score entry leave them, the
// file the worked SPRING OPEN tournament saves to, and whole-state checks.
#ifndef CALLAWAY_TESTING_TOURNAMENT_FIXTURE_H_
#define CALLAWAY_TESTING_TOURNAMENT_FIXTURE_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "testing/scripted_session.h"
#include "model/state.h"

// What setup leaves: the settings, maxPlayers INT(players x 1.25) and the
// tables allocated for it. The pars are 4 4 3 5 4 4 3 4 5 on both nines.
void setUpTournament(State& state, std::string_view title, std::string_view course,
                     int players);

// What score entry leaves for a scored card in slot `s`: number s, the name,
// class, the 18 scores with their totals, the handicap and the net score.
void enterCard(State& state, int s, std::string_view name, float classCode,
               const std::array<float, 18>& scores, float handicap);

// The card of SPRING OPEN's player `index` (0 ANN LEE, 1 BOB KING, 2 CARL
// DIX; handicaps 2, 11, 16) entered in slot `s` by enterCard.
void enterSpringOpenCard(State& state, int s, int index);

// SPRING OPEN at RIVERSIDE, set up for 8 players: ANN LEE, BOB KING, slot 3
// left with NO, CARL DIX typed as player 4, END at slot 5 (lastSlot 5).
void setUpSpringOpen(State& state);

// The 18 pars of setUpTournament as file fields, each followed by a comma.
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

// The screen lines a menu choice wrote: after the echoed selection line
// "ENTER YOUR SELECTION:   <choice>" up to the next clear of the screen.
std::vector<std::string> dialogueLines(const ScriptedSession& session, std::string_view choice);

// Expects every setting, table and shared value of the two states equal.
void expectSameState(const State& expected, const State& actual);

#endif  // CALLAWAY_TESTING_TOURNAMENT_FIXTURE_H_
