// Everything the dialogues share: the tournament, the player tables and the
// slot that score entry works on.
#ifndef CALLAWAY_MODEL_STATE_H_
#define CALLAWAY_MODEL_STATE_H_

#include <string>

#include "model/player_table.h"
#include "model/tournament.h"

struct State {
  Tournament tournament;
  PlayerTable players;
  float slot = 0;
};

// Sets `className` to the label of the class code of slot `slot` (rounded
// to the nearest whole number) when that is exactly 1, 2, 3 or 4, and
// leaves it as it was for any other code. The slot must be one of the
// tables' slots.
void lookUpClassName(const PlayerTable& players, float slot, std::string& className);

#endif  // CALLAWAY_MODEL_STATE_H_
