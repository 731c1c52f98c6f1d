/*
 * Builds small tournaments in several forms: a filled State, the text of a saved file, keyboard
 * lines and the journal of a run on those lines. makeTournament comes first, since it allocates
 * the tables the cards are put in. The SPRING OPEN scores stand in kCards, springOpenFile and
 * springOpenKeys, and a change to one has to be made in all three.
 */
#include "testing/tournament_fixture.h"

#include <algorithm>
#include <utility>

#include "model/card.h"
#include "model/holes.h"
#include "model/rounding.h"

namespace {

constexpr std::array<float, 9> kNinePars = {4, 4, 3, 5, 4, 4, 3, 4, 5};

}  // namespace

void makeTournament(State& state, std::string_view title, std::string_view course, int players) {
  Tournament& t = state.tournament;
  t.tournamentTitle = title;
  t.courseName = course;
  t.coursePar = 72;
  for (int h = 1; h <= kHoles; ++h) t.holePar[h] = kNinePars[(h - 1) % 9];
  // Leaves a quarter more slots than players, 8 giving 10; the limit must be set before the tables
  // are allocated.
  t.maxPlayers = intOf(static_cast<float>(players) * 1.25f);
  allocateTables(t, state.players);
}

float SampleCard::frontNine() const {
  float sum = 0;
  for (int h = 0; h < 9; ++h) sum += holes[h];
  return sum;
}

float SampleCard::backNine() const {
  float sum = 0;
  for (int h = 9; h < kHoles; ++h) sum += holes[h];
  return sum;
}

void putCard(PlayerTable& players, const SampleCard& card) {
  Card put;
  put.playerNumber = static_cast<float>(card.slot);
  put.playerName = card.name;
  put.classCode = card.classCode;
  for (int h = 1; h <= kHoles; ++h) put.holeScore[h] = card.holes[h - 1];
  put.frontNine = card.frontNine();
  put.backNine = card.backNine();
  put.grossScore = card.grossScore();
  put.handicap = card.handicap;
  put.netScore = card.netScore();
  putCardInSlot(players, card.slot, std::move(put));
}

// Beyond storing the card, this moves the shared slot to it. lastSlot only rises, so scoring slot
// 2 after slot 4 leaves it at 4.
void scoreCard(State& state, const SampleCard& card) {
  putCard(state.players, card);
  state.slot = static_cast<float>(card.slot);
  state.tournament.lastSlot = std::max(state.tournament.lastSlot, static_cast<float>(card.slot));
}

// `index` picks the card and must be 0 to 2; `s` picks the slot, so the two are independent. The
// handicap is given, not worked out from the scores.
void scoreSpringOpenCard(State& state, int s, int index) {
  struct SpringCard {
    const char* name;
    float classCode;
    std::array<float, kHoles> scores;
    float handicap;
  };
  static constexpr SpringCard kCards[] = {
      {"ANN LEE", 3, {5, 4, 3, 7, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, 2},
      {"BOB KING", 1, {5, 5, 4, 8, 5, 4, 3, 4, 6, 5, 4, 3, 6, 4, 5, 3, 6, 5}, 11},
      {"CARL DIX", 2, {4, 5, 7, 5, 4, 9, 3, 4, 6, 4, 7, 3, 6, 4, 5, 3, 9, 5}, 16},
  };
  const SpringCard& card = kCards[index];
  scoreCard(state, {s, card.name, card.classCode, card.scores, card.handicap});
}

void setUpSpringOpen(State& state) {
  makeTournament(state, "SPRING OPEN", "RIVERSIDE", 8);
  scoreSpringOpenCard(state, 1, 0);
  scoreSpringOpenCard(state, 2, 1);
  // Slot 3 was shown and left with NO at its name prompt.
  state.players.playerNumber[3] = 3;
  // This leaves slot and lastSlot at 4, so the lines for slot 5 have to follow it.
  scoreSpringOpenCard(state, 4, 2);
  // Slot 5 was shown after CARL DIX's card and answered with END.
  state.slot = 5;
  state.players.playerNumber[5] = 5;
  state.players.playerName[5] = "END";
  state.tournament.lastSlot = 5;
}

std::string parFields() {
  return " 4 , 4 , 3 , 5 , 4 , 4 , 3 , 4 , 5 , 4 , 4 , 3 , 5 , 4 , 4 , 3 , 4 , 5 ,";
}

std::string scoreFields() {
  return " 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 45 , 45 , 90 , "
         "12 , 78 \r\n";
}

// The first card shares its line with the settings; the first CR LF comes after its net score.
// Slots 3 and 5 hold no card and get no record, so the numbers go 1, 2, 4.
std::string springOpenFile() {
  return "SPRING OPEN, 10 ,RIVERSIDE, 72 , 4 , 4 , 3 , 5 , 4 , 4 , 3 , 4 , 5 , 4 , 4 , 3 , 5 , "
         "4 , 4 , 3 , 4 , 5 , 1 ,ANN LEE, 3 , 5 , 4 , 3 , 7 , 4 , 4 , 3 , 4 , 5 , 4 , 4 , 3 , "
         "5 , 4 , 4 , 3 , 4 , 5 , 39 , 36 , 75 , 2 , 73 \r\n"
         " 2 ,BOB KING, 1 , 5 , 5 , 4 , 8 , 5 , 4 , 3 , 4 , 6 , 5 , 4 , 3 , 6 , 4 , 5 , 3 , 6 , "
         "5 , 44 , 41 , 85 , 11 , 74 \r\n"
         " 4 ,CARL DIX, 2 , 4 , 5 , 7 , 5 , 4 , 9 , 3 , 4 , 6 , 4 , 7 , 3 , 6 , 4 , 5 , 3 , 9 , "
         "5 , 47 , 46 , 93 , 16 , 77 \r\n"
         " 0 ,FINAL, 0 \r\n";
}

std::vector<std::string> springOpenSetupKeys() {
  std::vector<std::string> keys = {"2", "SPRING OPEN", "8", "RIVERSIDE", "72"};
  // The int cast makes a par "4", where to_string of the float would give "4.000000".
  for (int h = 1; h <= kHoles; ++h) keys.push_back(std::to_string(int(kNinePars[(h - 1) % 9])));
  return keys;
}

std::vector<std::string> springOpenKeys() {
  auto card = [](std::vector<std::string> identity, std::string_view scores) {
    for (char c : scores) identity.push_back(std::string(1, c));
    identity.push_back("Y");
    return identity;
  };
  std::vector<std::string> keys = springOpenSetupKeys();
  // NO leaves slot 3 without a card, and "3", "4" then go back into score entry at slot 4, as "3",
  // "1" did at slot 1. No menu choice 10 follows, so a run on these lines stops at the end of
  // input.
  for (const std::vector<std::string>& part : {std::vector<std::string>{"3", "1"},
                                               card({"ANN LEE", "3", "Y"}, "543744345443544345"),
                                               card({"BOB KING", "1", "Y"}, "554854346543645365"),
                                               {"NO", "3", "4"},
                                               card({"CARL DIX", "2", "Y"}, "457549346473645395"),
                                               {"END"}}) {
    keys.insert(keys.end(), part.begin(), part.end());
  }
  return keys;
}

// The clock is set before the run so that each call sees the same time. at(0) is the current
// journal and throws std::out_of_range if the run started none.
std::string springOpenJournal() {
  ScriptedSession session;
  session.clock.time = {2026, 12, 24, 14, 2, 11};
  session.keyboard.type(springOpenKeys());
  session.run();
  return session.journal.journals.at(0);
}

// The prompt and choice must fill a whole line, and the first such line counts. The result leaves
// out that line and the clear that ends the dialogue; it is empty when the choice was never made.
std::vector<std::string> dialogueLines(const ScriptedSession& session, std::string_view choice) {
  std::vector<std::string> all = session.allScreenLines();
  std::string selection = "ENTER YOUR SELECTION:   " + std::string(choice);
  auto start = std::find(all.begin(), all.end(), selection);
  if (start == all.end()) return {};
  auto stop = std::find(start + 1, all.end(), "\f");
  return std::vector<std::string>(start + 1, stop);
}

// The card named END makes 47 + 48 = 95 and a net of 70, below BOB JONES at 75, so a search that
// counted it would report another low net.
std::vector<SampleCard> sampleCards() {
  return {
      {1, "ANN SMITH", 3, {5, 5, 4, 6, 5, 4, 4, 5, 6, 5, 4, 6, 5, 5, 5, 4, 6, 5}, 12},
      {2, "BOB JONES", 1, {5, 4, 4, 5, 5, 4, 3, 5, 6, 5, 4, 5, 5, 5, 5, 3, 6, 6}, 10},
      {3, "END", 1, {5, 5, 4, 9, 5, 5, 4, 5, 5, 5, 4, 6, 5, 5, 5, 4, 7, 7}, 25},
      {4, "CARL WHITE", 1, {5, 5, 4, 6, 5, 5, 4, 4, 5, 5, 4, 5, 5, 4, 5, 3, 5, 6}, 9},
      {5, "FINAL", 1, {12, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 4, 3, 5, 4}, 8},
      {6, "DAN BROWN", 2, {6, 5, 4, 6, 5, 5, 4, 5, 6, 6, 4, 6, 5, 5, 5, 4, 6, 5}, 15},
      {7, "EVE GREEN", 3, {5, 5, 4, 8, 5, 4, 4, 5, 6, 5, 4, 8, 5, 5, 5, 4, 6, 5}, 15},
      {9, "FRED BLACK", 2, {5, 5, 4, 6, 5, 5, 4, 5, 5, 5, 4, 6, 5, 5, 5, 4, 6, 5}, 12},
      {10, "GUS HILL", 2.5f, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 0},
  };
}

void fillSampleTournament(State& state) {
  Tournament& t = state.tournament;
  t.tournamentTitle = "SPRING CUP";
  t.courseName = "PINE VALLEY";
  t.holePar = {0, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 4, 3, 5, 4};
  t.coursePar = 72;
  t.maxPlayers = 10;
  allocateTables(t, state.players);
  t.maxPlayers = 8;
  // Unlike scoreCard, putCard leaves state.slot and lastSlot alone, so lastSlot is set by hand
  // afterwards.
  for (const SampleCard& card : sampleCards()) putCard(state.players, card);
  t.lastSlot = 10;
}
