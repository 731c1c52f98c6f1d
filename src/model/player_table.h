// The player slots: parallel tables indexed by slot, which grow but never
// shrink.
// A slot holds a card when its hole-1 score is not 0.
#ifndef CALLAWAY_MODEL_PLAYER_TABLE_H_
#define CALLAWAY_MODEL_PLAYER_TABLE_H_

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/card.h"
#include "model/holes.h"
#include "model/slot_changes.h"
#include "model/tournament.h"

// The names that mark slots: where score entry was stopped, and the slot
// after the last player of a saved tournament.
inline constexpr std::string_view kEndMark = "END";
inline constexpr std::string_view kFinalMark = "FINAL";

// The most slots the tables can be given.
inline constexpr int kMaxSlots = 250000;

struct PlayerTable {
  // Slots run from 0 to slotLimit; playerName alone has one slot more.
  // -1 while the tables do not exist.
  int slotLimit = -1;
  std::vector<float> playerNumber;
  std::vector<HoleScores> holeScore;  // holes 1 to 18
  std::vector<std::string> playerName;
  std::vector<CappedScores> cappedScore;  // holes 1 to 16
  std::vector<float> frontNine;
  std::vector<float> backNine;
  std::vector<float> grossScore;
  std::vector<float> handicap;
  std::vector<float> netScore;
  std::vector<float> classCode;
  // The slots changed since the last save. Whatever changes a slot marks
  // it (changes.mark(s)), before or after the change, with no save between
  // the mark and the change; clearSlot and putCardInSlot do, allocateTables
  // marks all.
  SlotChanges changes;

  // Whether the tables exist: the one question, asked before any dialogue
  // that needs a tournament, and by setup and retrieve before allocating.
  bool exists() const { return slotLimit >= 0; }
  // Whether slot `s` (already a whole number) is one of the tables' slots.
  bool hasSlot(int s) const { return s >= 0 && s <= slotLimit; }
  // Whether slot `s` holds a card (holdsCard in card.h).
  bool holdsCard(int s) const { return ::holdsCard(holeScore[s]); }
  // Gives slot `s` the values of a freshly allocated slot (its name too),
  // and marks it changed.
  void clearSlot(int s);
};

// The card in slot `s`, one of the tables' slots: its number, name, class,
// holes and totals (not the capped scores, which only the computation uses).
Card cardInSlot(const PlayerTable& players, int s);
// The same into `card`, whose name keeps its room: no allocation once the
// name has been as long before.
void copyCardInSlot(const PlayerTable& players, int s, Card& card);

// Puts `card` in slot `s`, one of the tables' slots: every field of the
// card, the name moved; the capped scores stay as they are. Marks the slot
// changed.
void putCardInSlot(PlayerTable& players, int s, Card card);

// Creates the tables for slots 0 to wholeNumber(maxPlayers), every element
// 0 or "", after which players.exists(). Needs tables that do not exist yet
// and a maxPlayers from 0 to kMaxSlots.
void allocateTables(const Tournament& tournament, PlayerTable& players);

// Makes the tables hold slots 0 to `slotLimit` at least: allocates them
// for it when they do not exist, and otherwise adds the missing slots, each
// as freshly allocated, keeping every slot there is (the name after the old
// last slot included). Tables never shrink. Needs a slotLimit from 0 to
// kMaxSlots. Throws std::bad_alloc, with the tables as they were, when the
// memory runs out.
void growTables(PlayerTable& players, int slotLimit);

#endif  // CALLAWAY_MODEL_PLAYER_TABLE_H_
