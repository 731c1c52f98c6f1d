// How the course played: for each hole its par, the average score and how
// many eagles (or better), birdies, pars, bogeys and double bogeys (or
// worse) the cards hold.
#ifndef CALLAWAY_EXPORT_HOLE_STATISTICS_H_
#define CALLAWAY_EXPORT_HOLE_STATISTICS_H_

#include <array>

#include "model/holes.h"

struct HoleStatistics {
  float par = 0;
  int scores = 0;  // the cards with a score on this hole
  double total = 0;
  int eagleOrBetter = 0;  // two or more under par
  int birdie = 0;
  int parsMade = 0;
  int bogey = 0;
  int doubleOrWorse = 0;  // two or more over par

  // The average score; 0 when no card has a score here.
  double average() const { return scores == 0 ? 0 : total / scores; }
  // The average less the par: how much harder than its par the hole played.
  double overPar() const { return scores == 0 ? 0 : average() - par; }
};

// Gathers the statistics of holes 1 to 18, one card at a time.
class HoleTally {
 public:
  // Starts with no card and the pars of holes 1 to 18 (element 0 unused).
  explicit HoleTally(const HoleScores& holePar);

  // Counts the scores of one card, holes 1 to 18 (element 0 unused). A
  // score of 0 is a hole without a score and counts nowhere. A score is
  // sorted by its difference d from the hole's par: d <= -2 eagle or better,
  // d <= -1 birdie, d < 1 par, d < 2 bogey, else double bogey or worse (so
  // a fraction, which only an edited file holds, falls to the lower count).
  void addCard(const HoleScores& holeScore);

  // Hole h of 1 to 18.
  const HoleStatistics& hole(int h) const { return holes_[h]; }

  // The holes that played hardest: the highest overPar among the holes with
  // scores, each hole that shares it marked true. All false when no hole has
  // a score.
  std::array<bool, kHoles + 1> hardestHoles() const;

 private:
  std::array<HoleStatistics, kHoles + 1> holes_{};
};

#endif  // CALLAWAY_EXPORT_HOLE_STATISTICS_H_
