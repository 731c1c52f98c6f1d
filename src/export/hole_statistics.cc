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
    // it across a boundary.
    double difference = static_cast<double>(score) - hole.par;
    if (difference <= -2) {
      ++hole.eagleOrBetter;
    } else if (difference <= -1) {
      ++hole.birdie;
    } else if (difference < 1) {
      ++hole.parsMade;
    } else if (difference < 2) {
      ++hole.bogey;
    } else {
      ++hole.doubleOrWorse;
    }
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
