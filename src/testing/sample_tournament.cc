/*
 * Builds one fixed set of nine cards and loads it into a State, with no keyboard input or file
 * involved. fillSampleTournament sets the course, has the tables allocated and hands each card to
 * putCard, which stores the hole scores together with the totals SampleCard adds up from them.
 */
#include "testing/sample_tournament.h"

#include "model/holes.h"

float SampleCard::frontNine() const {
  float sum = 0;
  for (int h = 0; h < 9; ++h) sum += holes[h];
  return sum;
}

float SampleCard::backNine() const {
  float sum = 0;
  for (int h = 9; h < 18; ++h) sum += holes[h];
  return sum;
}

void putCard(PlayerTable& players, const SampleCard& card) {
  int s = card.slot;
  players.playerNumber[s] = static_cast<float>(s);
  players.playerName[s] = card.name;
  players.classCode[s] = card.classCode;
  // Card holes count from 0 and table holes from 1, so holes[0] becomes holeScore[s][1] and column
  // 0 is left alone.
  for (int h = 1; h <= kHoles; ++h) players.holeScore[s][h] = card.holes[h - 1];
  players.frontNine[s] = card.frontNine();
  players.backNine[s] = card.backNine();
  players.grossScore[s] = card.grossScore();
  players.handicap[s] = card.handicap;
  players.netScore[s] = card.netScore();
}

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
  // The limit must be 10 when the tables are allocated: with 8 the cards of slots 9 and 10 would
  // have no row.
  t.maxPlayers = 10;
  allocateTables(t, state.players);
  t.maxPlayers = 8;
  for (const SampleCard& card : sampleCards()) putCard(state.players, card);
  t.lastSlot = 10;
}
