/*
 * Compares two states field by field with EXPECT_EQ, so one call reports each differing field by
 * name and the test goes on. Numbers must match exactly, with no tolerance for rounding. A field
 * added to State, Tournament or PlayerTable stays unchecked until it gets a line here.
 */
#include "testing/state_checks.h"

#include <gtest/gtest.h>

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
}
