#include "export/hole_statistics.h"

HoleTally::HoleTally(const HoleScores& holePar) {
  for (int h = 1; h <= kHoles; ++h) holes_[h].par = holePar[h];
}

void HoleTally::addCard(const HoleScores& holeScore) {
  for (int h = 1; h <= kHoles; ++h) {
    float score = holeScore[h];
    if (score == 0) continue;
    HoleStatistics& hole = holes_[h];
    ++hole.scores;
    hole.total += score;
    // The difference in double, so that a large par or score cannot round
    // it across a boundary. The count is chosen without a branch: scores
    // come in no order a branch could foresee. Each test that fails moves
    // one count up, so a NaN, failing all, is a double bogey or worse.
    double difference = static_cast<double>(score) - hole.par;
    int* counts[] = {&hole.eagleOrBetter, &hole.birdie, &hole.parsMade, &hole.bogey,
                     &hole.doubleOrWorse};
    int kind = static_cast<int>(!(difference <= -2)) + static_cast<int>(!(difference <= -1)) +
               static_cast<int>(!(difference < 1)) + static_cast<int>(!(difference < 2));
    ++*counts[kind];
  }
}

std::array<bool, kHoles + 1> HoleTally::hardestHoles() const {
  std::array<bool, kHoles + 1> hardest{};
  bool found = false;
  double highest = 0;
  for (int h = 1; h <= kHoles; ++h) {
    if (holes_[h].scores == 0) continue;
    if (!found || holes_[h].overPar() > highest) highest = holes_[h].overPar();
    found = true;
  }
  for (int h = 1; h <= kHoles; ++h) {
    hardest[h] = found && holes_[h].scores > 0 && holes_[h].overPar() == highest;
  }
  return hardest;
}
