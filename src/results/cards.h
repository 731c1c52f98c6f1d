// Which cards of a tournament file are whole, and how the commands name
// and count them (which records are cards: holdsCard in model/card.h).
#ifndef CALLAWAY_RESULTS_CARDS_H_
#define CALLAWAY_RESULTS_CARDS_H_

#include <cstddef>
#include <string>
#include <vector>

#include "storage/tournament_file.h"

// A card is incomplete (no return) when any of holes 2 to 18 holds 0.
bool isIncomplete(const PlayerRecord& record);

// The holes of a card that hold 0, in hole order.
std::vector<int> emptyHoles(const PlayerRecord& record);

// The sum of the hole scores of holes `first` to `last` (1 to 18), added
// in hole order in single precision.
float holeSum(const PlayerRecord& record, int first, int last);

// A number as the program writes it (numberText) without the blank of its
// sign position: "7", "-2", "2.5", ".5".
std::string numberWord(float value);
// Appends numberWord(value) to `text`: the same characters, without a
// string of their own.
void appendNumberWord(std::string& text, float value);

// Whether a number read from a file, `stored`, is `computed` as the program
// writes it (numberWord, seven significant digits): a value the program
// worked out and saved always is.
bool writtenAs(float stored, float computed);

// "PLAYER n NAME": how the commands name a card in their findings.
std::string playerTitle(const PlayerRecord& record);
// Appends playerTitle(record) to `text`.
void appendPlayerTitle(std::string& text, const PlayerRecord& record);

// "1 CARD", "37 CARDS": how the commands count cards in their lines.
std::string cardCount(std::size_t cards);

#endif  // CALLAWAY_RESULTS_CARDS_H_
