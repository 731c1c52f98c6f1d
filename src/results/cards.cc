#include "results/cards.h"

#include "model/holes.h"
#include "model/player_table.h"
#include "text/number_text.h"

bool isIncomplete(const PlayerRecord& record) { return !emptyHoles(record).empty(); }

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
  std::string text = numberText(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

bool writtenAs(float stored, float computed) { return numberWord(stored) == numberWord(computed); }

std::string playerTitle(const PlayerRecord& record) {
  return "PLAYER " + numberWord(record.playerNumber) + " " + record.playerName;
}

std::string cardCount(std::size_t cards) {
  return std::to_string(cards) + (cards == 1 ? " CARD" : " CARDS");
}
