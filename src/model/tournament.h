// The settings of the day and the counters that the dialogues share.
#ifndef CALLAWAY_MODEL_TOURNAMENT_H_
#define CALLAWAY_MODEL_TOURNAMENT_H_

#include <array>
#include <string>

#include "model/holes.h"

struct Tournament {
  std::string tournamentTitle;
  std::string courseName;
  float coursePar = 0;
  HoleScores holePar{};  // holes 1 to 18; element 0 is unused
  float maxPlayers = 0;  // slots asked for at setup, or the file's value
  float lastSlot = 0;    // highest slot shown by score entry or loaded
};

#endif  // CALLAWAY_MODEL_TOURNAMENT_H_
