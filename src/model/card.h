// One card: a player's number, name and class, the 18 hole scores and what
// they come to. The tournament file's records, the journal's slots, the
// prize list and the pages all hold their cards as this type; in the
// player tables a card is spread over one slot of the columns
// (player_table.h: cardInSlot, putCardInSlot).
#ifndef CALLAWAY_MODEL_CARD_H_
#define CALLAWAY_MODEL_CARD_H_

#include <string>

#include "model/holes.h"

struct Card {
  float playerNumber = 0;
  std::string playerName;
  float classCode = 0;
  HoleScores holeScore{};  // holes 1 to 18; element 0 is unused
  float frontNine = 0;
  float backNine = 0;
  float grossScore = 0;
  float handicap = 0;
  float netScore = 0;
};

// Whether scores are a card's: the hole-1 score is not 0. The one rule for
// a slot of the tables and a record of a file alike (a file's closing
// record, and a record cut after its third field, has no scores).
inline bool holdsCard(const HoleScores& holes) { return holes[1] != 0; }
inline bool holdsCard(const Card& card) { return holdsCard(card.holeScore); }

// What a card's holes come to, as score entry adds them up in single
// precision: each nine in hole order, the gross the sum of the two nines.
// The one rule wherever totals are worked out from holes; with scores that
// have fractions, adding the 18 holes in one run can give another gross.
struct HoleTotals {
  float frontNine = 0;
  float backNine = 0;
  float grossScore = 0;
};
HoleTotals holeTotals(const HoleScores& holes);

// Whether two cards have the same name and the same bits in every number:
// cards the same by this give the same text wherever they are written
// (0 and -0, or two NaNs with different bits, are not the same).
bool sameCard(const Card& a, const Card& b);

#endif  // CALLAWAY_MODEL_CARD_H_
