// Everything the dialogues share: the tournament, the player tables, the
// slot that score entry works on and the last class label looked up.
#ifndef CALLAWAY_MODEL_STATE_H_
#define CALLAWAY_MODEL_STATE_H_

#include <string>

#include "model/player_table.h"
#include "model/tournament.h"

struct State {
  Tournament tournament;
  PlayerTable players;
  float slot = 0;
  std::string className;
};

// Sets className to the label of slot `slot`'s class code when that is
// exactly 1, 2, 3 or 4, and leaves it as it was for any other code. The
// slot must be one of the tables' slots.
void lookUpClassName(State& state, float slot);

#endif  // CALLAWAY_MODEL_STATE_H_
