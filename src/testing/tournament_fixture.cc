#include "testing/tournament_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/holes.h"
#include "model/rounding.h"

namespace {

constexpr std::array<float, 9> kNinePars = {4, 4, 3, 5, 4, 4, 3, 4, 5};

}  // namespace

void setUpTournament(State& state, std::string_view title, std::string_view course,
                     int players) {
  Tournament& t = state.tournament;
  t.tournamentTitle = title;
  t.courseName = course;
  t.coursePar = 72;
  for (int h = 1; h <= kHoles; ++h) t.holePar[h] = kNinePars[(h - 1) % 9];
  t.maxPlayers = intOf(static_cast<float>(players) * 1.25f);
  allocateTables(t, state.players);
}

void enterCard(State& state, int s, std::string_view name, float classCode,
               const std::array<float, 18>& scores, float handicap) {
  PlayerTable& p = state.players;
  p.playerNumber[s] = static_cast<float>(s);
  p.playerName[s] = name;
  p.classCode[s] = classCode;
  p.frontNine[s] = p.backNine[s] = 0;
  for (int h = 1; h <= kHoles; ++h) {
    p.holeScore[s][h] = scores[h - 1];
    (h <= 9 ? p.frontNine[s] : p.backNine[s]) += scores[h - 1];
  }
  p.grossScore[s] = p.frontNine[s] + p.backNine[s];
  p.handicap[s] = handicap;
  p.netScore[s] = p.grossScore[s] - handicap;
  state.slot = static_cast<float>(s);
  state.tournament.lastSlot = std::max(state.tournament.lastSlot, static_cast<float>(s));
}

void enterSpringOpenCard(State& state, int s, int index) {
  struct Card {
    const char* name;
    float classCode;
    std::array<float, 18> scores;
    float handicap;
  };
  static constexpr Card kCards[] = {
      {"ANN LEE", 3, {5, 4, 3, 7, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}, 2},
      {"BOB KING", 1, {5, 5, 4, 8, 5, 4, 3, 4, 6, 5, 4, 3, 6, 4, 5, 3, 6, 5}, 11},
      {"CARL DIX", 2, {4, 5, 7, 5, 4, 9, 3, 4, 6, 4, 7, 3, 6, 4, 5, 3, 9, 5}, 16},
  };
  const Card& card = kCards[index];
  enterCard(state, s, card.name, card.classCode, card.scores, card.handicap);
}

void setUpSpringOpen(State& state) {
  setUpTournament(state, "SPRING OPEN", "RIVERSIDE", 8);
  enterSpringOpenCard(state, 1, 0);
  enterSpringOpenCard(state, 2, 1);
  // Slot 3 was shown and left with NO at its name prompt.
  state.players.playerNumber[3] = 3;
  enterSpringOpenCard(state, 4, 2);
  // Slot 5 was shown after CARL DIX's card and answered with END.
  state.slot = 5;
  state.players.playerNumber[5] = 5;
  state.players.playerName[5] = "END";
  state.tournament.lastSlot = 5;
  state.className = " MENS GUEST    ";
}

std::string parFields() {
  return " 4 , 4 , 3 , 5 , 4 , 4 , 3 , 4 , 5 , 4 , 4 , 3 , 5 , 4 , 4 , 3 , 4 , 5 ,";
}

std::string scoreFields() {
  return " 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 5 , 45 , 45 , 90 , "
         "12 , 78 \r\n";
}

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
  for (const std::vector<std::string>& part :
       {std::vector<std::string>{"3", "1"}, card({"ANN LEE", "3", "Y"}, "543744345443544345"),
        card({"BOB KING", "1", "Y"}, "554854346543645365"), {"NO", "3", "4"},
        card({"CARL DIX", "2", "Y"}, "457549346473645395"), {"END"}}) {
    keys.insert(keys.end(), part.begin(), part.end());
  }
  return keys;
}

std::vector<std::string> dialogueLines(const ScriptedSession& session, std::string_view choice) {
  std::vector<std::string> all = session.allScreenLines();
  std::string selection = "ENTER YOUR SELECTION:   " + std::string(choice);
  auto start = std::find(all.begin(), all.end(), selection);
  if (start == all.end()) return {};
  auto stop = std::find(start + 1, all.end(), "\f");
  return std::vector<std::string>(start + 1, stop);
}

void expectSameState(const State& expected, const State& actual) {
  const Tournament& e = expected.tournament;
  const Tournament& a = actual.tournament;
  EXPECT_EQ(e.tournamentTitle, a.tournamentTitle);
  EXPECT_EQ(e.courseName, a.courseName);
  EXPECT_EQ(e.coursePar, a.coursePar);
  EXPECT_EQ(e.holePar, a.holePar);
  EXPECT_EQ(e.maxPlayers, a.maxPlayers);
  EXPECT_EQ(e.lastSlot, a.lastSlot);
  const PlayerTable& ep = expected.players;
  const PlayerTable& ap = actual.players;
  EXPECT_EQ(ep.slotLimit, ap.slotLimit);
  EXPECT_EQ(ep.playerNumber, ap.playerNumber);
  EXPECT_EQ(ep.playerName, ap.playerName);
  EXPECT_EQ(ep.classCode, ap.classCode);
  EXPECT_EQ(ep.holeScore, ap.holeScore);
  EXPECT_EQ(ep.cappedScore, ap.cappedScore);
  EXPECT_EQ(ep.frontNine, ap.frontNine);
  EXPECT_EQ(ep.backNine, ap.backNine);
  EXPECT_EQ(ep.grossScore, ap.grossScore);
  EXPECT_EQ(ep.handicap, ap.handicap);
  EXPECT_EQ(ep.netScore, ap.netScore);
  EXPECT_EQ(expected.slot, actual.slot);
  EXPECT_EQ(expected.className, actual.className);
}
