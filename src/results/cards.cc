#include "results/cards.h"

#include <string_view>

#include "model/holes.h"
#include "model/player_table.h"
#include "text/number_text.h"

bool isIncomplete(const PlayerRecord& record) {
  // The empty holes counted, without stopping at the first: the compiler
  // makes a few vector comparisons of it.
  int empty = 0;
  for (int h = 1; h <= kHoles; ++h) empty += record.holeScore[h] == 0 ? 1 : 0;
  return empty != 0;
}

std::vector<int> emptyHoles(const PlayerRecord& record) {
  std::vector<int> holes;
  for (int h = 1; h <= kHoles; ++h) {
    if (record.holeScore[h] == 0) holes.push_back(h);
  }
  return holes;
}

float holeSum(const PlayerRecord& record, int first, int last) {
  float sum = 0;
  for (int h = first; h <= last; ++h) sum += record.holeScore[h];
  return sum;
}

std::string numberWord(float value) {
  std::string text;
  appendNumberWord(text, value);
  return text;
}

void appendNumberWord(std::string& text, float value) {
  std::size_t start = text.size();
  appendNumberText(text, value);
  if (text[start] == ' ') text.erase(start, 1);
}

bool writtenAs(float stored, float computed) {
  // Equal numbers are written alike (0 and -0 too); the rest are compared
  // by the texts numberText writes, in room of their own rather than in
  // strings: a check of a large file compares two on nearly every card.
  if (stored == computed) return true;
  char storedText[kNumberTextRoom];
  char computedText[kNumberTextRoom];
  return std::string_view(storedText, writeNumberText(storedText, stored)) ==
         std::string_view(computedText, writeNumberText(computedText, computed));
}

std::string playerTitle(const PlayerRecord& record) {
  std::string text;
  appendPlayerTitle(text, record);
  return text;
}

void appendPlayerTitle(std::string& text, const PlayerRecord& record) {
  text += "PLAYER ";
  appendNumberWord(text, record.playerNumber);
  text += ' ';
  text += record.playerName;
}

std::string cardCount(std::size_t cards) {
  return std::to_string(cards) + (cards == 1 ? " CARD" : " CARDS");
}
