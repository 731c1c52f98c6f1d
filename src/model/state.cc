#include "model/state.h"

#include "model/player_class.h"
#include "model/rounding.h"

void lookUpClassName(State& state, float slot) {
  int s = static_cast<int>(wholeNumber(slot));
  std::string_view label = classLabel(state.players.classCode[s]);
  if (!label.empty()) state.className = label;
}
