/*
 * Finds a slot's class label from a slot number kept as a float.
 */
#include "model/state.h"

#include "model/player_class.h"
#include "model/rounding.h"

void lookUpClassName(const PlayerTable& players, float slot, std::string& className) {
  int s = static_cast<int>(wholeNumber(slot));
  std::string_view label = classLabel(players.classCode[s]);
  // Code 2.5 has no label, so the earlier name stays.
  if (!label.empty()) className = label;
}
