// Everything the dialogues share: the tournament, the player tables, the
// slot that score entry works on, the last class label looked up and the
// values the Callaway computation leaves for score entry to print.
#ifndef CALLAWAY_MODEL_STATE_H_
#define CALLAWAY_MODEL_STATE_H_

#include <array>
#include <string>

#include "model/player_table.h"
#include "model/tournament.h"

// What the last Callaway computation deducted, kept for the deduction line.
struct CallawayDisplay {
  float holesToDeduct = 0;
  std::array<float, 11> deductedHoles{};  // positions 1 to 10
  float deductedTotal = 0;
  float adjustment = 0;
};

struct State {
  Tournament tournament;
  PlayerTable players;
  float slot = 0;
  std::string className;
  CallawayDisplay callaway;
};

// Sets className to the label of slot `slot`'s class code when that is
// exactly 1, 2, 3 or 4, and leaves it as it was for any other code. The
// slot must be one of the tables' slots.
void lookUpClassName(State& state, float slot);

#endif  // CALLAWAY_MODEL_STATE_H_
