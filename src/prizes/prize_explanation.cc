/*
 * Answers for one player by reading a finished allocation back, not by allocating again.
 * prizeExplanation first gathers what the player took or was passed over in, walking list.prizes
 * beside terms.prizes by the same index, so `list` must have been made from these terms. When that
 * pass finds no place prize and the player has a card, a second pass gives the reason, prize by
 * prize. For it placeInRunning ranks the field afresh and counts the player's place among those
 * who hold no earlier prize.
 */
#include "prizes/prize_explanation.h"

#include <optional>
#include <unordered_set>

#include "io/output_device.h"
#include "prizes/prize_text.h"
#include "results/cards.h"
#include "text/text_columns.h"

namespace {

constexpr std::string_view kIndent = "    ";

// `first` and `rest` on one line when they fit in 80 columns, else `rest`
// on a line of its own, indented.
void addLine(std::vector<std::string>& lines, const std::string& first, const std::string& rest) {
  // The joining space counts too: parts of 40 and 39 columns come to exactly 80 and stay together,
  // while 40 and 40 are split. Neither part is broken further, so each must fit by itself, `rest`
  // with four columns to spare for the indent.
  std::string whole = first + " " + rest;
  if (textColumns(whole) <= OutputDevice::kLineWidth) {
    lines.push_back(std::move(whole));
    return;
  }
  lines.push_back(first);
  lines.push_back(std::string(kIndent) + rest);
}

// The place `playerNumber` comes to in prize `p` among the players still
// in the running when it is filled (those holding an earlier prize passed
// over when one prize per player applies), places shared as the
// allocation shares them; nothing for a card that is not ranked there.
std::optional<int> placeInRunning(const TournamentFile& file, const PrizeTerms& terms,
                                  const PrizeList& list, std::size_t p, float playerNumber) {
  // Stays empty when a player may take several prizes, so that nobody is skipped below. Awards of
  // `p` itself and of later prizes take nobody out of the running.
  std::unordered_set<float> holders;
  if (terms.onePrizePerPlayer) {
    for (std::size_t q = 0; q < p; ++q) {
      for (const Award& award : list.prizes[q].awards) holders.insert(award.card.playerNumber);
    }
  }
  StandingsBlock ranking = prizeRanking(file, terms.prizes[p]);
  int place = 1;
  std::size_t i = 0;
  // Each turn takes one group of lines with the same placeNumber. With places 1, 2, 2, 4 and the
  // first line a holder, `place` stays 1 after the first group, the two tied players share 1, and
  // the last player comes to 3. The loop ends at the first line that is not ranked, so it counts
  // on ranked lines coming first.
  while (i < ranking.lines.size() && ranking.lines[i].ranked) {
    std::size_t end = i;
    int running = 0;
    bool found = false;
    for (; end < ranking.lines.size() && ranking.lines[end].ranked &&
           ranking.lines[end].placeNumber == ranking.lines[i].placeNumber;
         ++end) {
      float number = cardOf(file, ranking.lines[end]).playerNumber;
      if (holders.count(number) != 0) continue;
      ++running;
      found = found || number == playerNumber;
    }
    if (found) return place;
    place += running;
    i = end;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> prizeExplanation(const TournamentFile& file, const PrizeTerms& terms,
                                          const PrizeList& list, float playerNumber,
                                          std::string_view termsName) {
  std::vector<std::string> lines;
  lines.push_back("PRIZES BY " +
                  (termsName.empty() ? std::string("THE DEFAULT TERMS") : std::string(termsName)));
  const PlayerRecord* card = nullptr;
  // The card is wanted for its class and its empty holes, to explain a missing prize.
  for (const PlayerRecord& record : file.records) {
    if (holdsCard(record) && record.playerNumber == playerNumber) {
      card = &record;
      break;
    }
  }
  bool placed = false;
  for (std::size_t p = 0; p < terms.prizes.size(); ++p) {
    const PrizeTerm& prize = terms.prizes[p];
    for (const Award& award : list.prizes[p].awards) {
      if (award.card.playerNumber != playerNumber) continue;
      placed = true;
      lines.push_back("TAKES " + prize.name + ": " + awardPlace(award) + ", " +
                      scoreWords(award.card, prize.byGross));
      for (const std::string& reason : award.reasons)
        lines.push_back(std::string(kIndent) + reason);
    }
    for (const PassedOver& passed : list.prizes[p].passedOver) {
      if (passed.card.playerNumber != playerNumber) continue;
      addLine(lines, placeWord(passed.place) + " IN " + prize.name + ",",
              "BUT TAKES " + terms.prizes[passed.heldPrize].name + ", A HIGHER PRIZE");
    }
  }
  // Neither a side prize nor a share of the twos sets `placed`, so a player with nothing but these
  // still gets the reason for having no place prize.
  for (std::size_t i = 0; i < terms.sidePrizes.size(); ++i) {
    const SideAward& side = list.sidePrizes[i];
    if (side.given && side.card.playerNumber == playerNumber) {
      lines.push_back("TAKES THE SIDE PRIZE " + terms.sidePrizes[i].name);
    }
  }
  for (const TwosShare& share : list.twos.shares) {
    if (share.card.playerNumber == playerNumber) {
      lines.push_back("TAKES " + moneyText(share.cents) +
                      " OF THE TWOS: " + holesWords(share.holes));
    }
  }
  if (placed || card == nullptr) return lines;
  if (isIncomplete(*card)) {
    lines.push_back("NO PLACE PRIZE: AN NR CARD (" + holesWords(emptyHoles(*card)) +
                    " LEFT EMPTY) IS NEVER PLACED");
    return lines;
  }
  // Turns true for any prize open to the card's class, even one the loop then skips without a
  // line, so the closing sentence appears only when the terms hold no prize for that class.
  bool competes = false;
  for (std::size_t p = 0; p < terms.prizes.size(); ++p) {
    const PrizeTerm& prize = terms.prizes[p];
    if (!competesFor(prize, card->classCode)) continue;
    competes = true;
    bool passed = false;
    for (const PassedOver& over : list.prizes[p].passedOver) {
      passed = passed || over.card.playerNumber == playerNumber;
    }
    if (passed) continue;
    std::optional<int> place = placeInRunning(file, terms, list, p, playerNumber);
    if (!place) continue;
    addLine(lines, "NOT PLACED IN " + prize.name + ": " + placeWord(*place),
            "WHERE " + std::to_string(prize.places) +
                (prize.places == 1 ? " PLACE IS GIVEN" : " PLACES ARE GIVEN"));
  }
  if (!competes)
    lines.push_back("NO PLACE PRIZE IN THE TERMS IS FOR " + classWords(card->classCode));
  return lines;
}
