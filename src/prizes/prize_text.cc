/*
 * Turns the result of a prize allocation into lines of text, without deciding anything about who
 * wins. prizeText owns the vector of lines and hands it to appendPrize, appendSidePrizes and
 * appendTwos in turn, each of which adds its own block after an empty line. The terms supply the
 * names and rules and the list supplies the winners; the two are matched by index alone, so the
 * list must come from those same terms. Lines that show a card go through cardLine, which keeps
 * the columns alike in all three blocks.
 */
#include "prizes/prize_text.h"

#include <string_view>

#include "model/player_class.h"
#include "results/cards.h"
#include "text/format_field.h"

namespace {

constexpr std::string_view kIndent = "    ";
constexpr std::string_view kPlaceField = "\\     \\";  // 7 wide: "T1000TH"
constexpr std::string_view kNameField = "\\                 \\";
constexpr std::string_view kClassField = "\\           \\";  // 13: "LADIES MEMBER"
constexpr std::size_t kNumberWidth = 8;                      // a blank before 9999999

// Text as long as `width` or longer comes back whole, never cut. Comparing first also keeps the
// unsigned subtraction from wrapping. "42" at width 8 gets six blanks in front.
std::string rightAligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// On a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
// line is erased.
void dropTrailingBlanks(std::string& line) { line.erase(line.find_last_not_of(' ') + 1); }

// One card's line: place, number, name, class and `last` (a score or an
// amount).
std::string cardLine(std::string_view place, const Card& card, const std::string& last) {
  std::string line = formatField(kPlaceField, place) +
                     rightAligned(numberWord(card.playerNumber), kNumberWidth) + "  " +
                     formatField(kNameField, card.playerName) + "  " +
                     formatField(kClassField, classWords(card.classCode)) + "  " + last;
  // An empty `last` would leave at least the two blanks of its separator at the end of the line.
  dropTrailingBlanks(line);
  return line;
}

std::string classesWords(const std::vector<int>& classes) {
  if (classes.empty()) return "ALL CLASSES";
  std::string words = classes.size() == 1 ? "CLASS " : "CLASSES ";
  for (std::size_t i = 0; i < classes.size(); ++i) {
    // Only the last class is joined by AND: {1, 2, 3} gives "CLASSES 1, 2 AND 3", and {1, 2} goes
    // straight to AND.
    if (i > 0) words += i + 1 == classes.size() ? " AND " : ", ";
    words += std::to_string(classes[i]);
  }
  return words;
}

std::string_view tiesWords(TieBreak tieBreak) {
  switch (tieBreak) {
    case TieBreak::kCountback:
      return "TIES ON COUNTBACK";
    case TieBreak::kHandicap:
      return "TIES ON HANDICAP, THEN COUNTBACK";
    case TieBreak::kNone:
      return "TIES SHARED";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler can warn
  // when a new TieBreak is not handled above.
  return "";
}

// The block starts with its empty line rather than ending with one, so the list never closes on a
// blank. The tests compare the last four lines of the text and depend on this order.
void appendPrize(std::vector<std::string>& lines, const PrizeTerm& prize,
                 const PrizeAwards& awards) {
  lines.emplace_back();
  lines.push_back(prize.name);
  lines.push_back(prizeRule(prize));
  if (awards.awards.empty()) {
    lines.push_back(notAwarded(awards));
    return;
  }
  for (const Award& award : awards.awards) {
    // The score follows the prize, not the card: one card can show NET under one prize and GROSS
    // under another.
    lines.push_back(cardLine(awardPlace(award), award.card, scoreWords(award.card, prize.byGross)));
    for (const std::string& reason : award.reasons) lines.push_back(std::string(kIndent) + reason);
  }
}

void appendSidePrizes(std::vector<std::string>& lines, const PrizeTerms& terms,
                      const PrizeList& list) {
  if (terms.sidePrizes.empty()) return;
  lines.emplace_back();
  lines.emplace_back("SIDE PRIZES");
  for (std::size_t i = 0; i < terms.sidePrizes.size(); ++i) {
    const SidePrize& side = terms.sidePrizes[i];
    // Needs one SideAward for each side prize, in the same order, given or not.
    const SideAward& award = list.sidePrizes[i];
    lines.push_back(side.name);
    if (award.given) {
      // A side prize has no place and shows no score; a winner whose card is unranked is marked NR
      // instead.
      lines.push_back(cardLine("", award.card, award.card.ranked ? "" : "NR"));
    } else {
      lines.push_back(std::string(kIndent) + sidePrizeNotGiven(side));
    }
  }
}

void appendTwos(std::vector<std::string>& lines, const TwosTerms& terms, const TwosAwards& twos) {
  if (!terms.paid) return;
  lines.emplace_back();
  lines.push_back(twosLine(terms, twos));
  for (const TwosShare& share : twos.shares) {
    std::string amount = holesWords(share.holes);
    std::string money = moneyText(share.cents);
    constexpr std::size_t kAmountWidth = 20;
    // Sets the holes to the left and the money to the right of 20 columns: "HOLE 7" and "11.37"
    // take 6 + 5, so the gap is 9. "HOLES 10, 12, 17" and "11.37" take 21, so one blank parts them
    // and the line runs wider.
    std::size_t gap = amount.size() + money.size() < kAmountWidth
                          ? kAmountWidth - amount.size() - money.size()
                          : 1;
    lines.push_back(cardLine("", share.card, amount + std::string(gap, ' ') + money));
  }
  // 4550 cents over 4 twos at 1137 each pay out 4548, and the 2 cents over are reported here; an
  // even split adds no line.
  if (twos.leftCents > 0) lines.push_back(leftInPool(twos));
}

}  // namespace

std::string prizeRule(const PrizeTerm& prize) {
  return std::string(prize.byGross ? "BY GROSS, " : "BY NET, ") + classesWords(prize.classes) +
         ", " + std::to_string(prize.places) + (prize.places == 1 ? " PLACE, " : " PLACES, ") +
         std::string(tiesWords(prize.tieBreak));
}

std::string holesWords(const std::vector<int>& holes) {
  // A few holes by number; more, by their count, so that a line stays short.
  constexpr std::size_t kNamed = 3;
  if (holes.size() > kNamed) return std::to_string(holes.size()) + " HOLES";
  std::string words = holes.size() == 1 ? "HOLE " : "HOLES ";
  for (std::size_t i = 0; i < holes.size(); ++i) {
    if (i > 0) words += ", ";
    words += std::to_string(holes[i]);
  }
  return words;
}

std::string twosLine(const TwosTerms& terms, const TwosAwards& twos) {
  std::string pool = "TWOS: POOL " + moneyText(terms.poolCents);
  if (twos.twos == 0) return pool + ", NO TWOS SCORED";
  return pool + " OVER " + std::to_string(twos.twos) + (twos.twos == 1 ? " TWO, " : " TWOS, ") +
         moneyText(twos.shareCents) + " A TWO";
}

// Looks only at passedOver, so the caller must first have found `awards.awards` empty, as
// appendPrize does.
std::string notAwarded(const PrizeAwards& awards) {
  // The ranking ran out with nobody placed: either no complete card was in
  // it, or each one was passed over for a prize it already holds.
  if (awards.passedOver.empty()) return "NOT AWARDED: NO COMPLETE CARD";
  return "NOT AWARDED: EVERY COMPLETE CARD HOLDS A HIGHER PRIZE";
}

std::string sidePrizeNotGiven(const SidePrize& side) {
  return "NO CARD FOR PLAYER " + numberWord(side.playerNumber) + " - NOT GIVEN";
}

std::string leftInPool(const TwosAwards& twos) {
  return moneyText(twos.leftCents) + " LEFT IN THE POOL";
}

std::string classWords(float code) {
  std::string heading = classHeading(code);
  return heading.empty() ? "CLASS " + numberWord(code) : heading;
}

// Works in whole cents, so nothing is rounded, for amounts of zero or more. 1137 splits into 11
// and 37; 5 splits into 0 and 5, and the added zero makes it "0.05" rather than "0.5".
std::string moneyText(std::int64_t cents) {
  std::string text = std::to_string(cents / 100) + ".";
  std::int64_t rest = cents % 100;
  if (rest < 10) text += "0";
  return text + std::to_string(rest);
}

std::string scoreWords(const Card& card, bool byGross) {
  return byGross ? "GROSS " + numberWord(card.grossScore) : "NET " + numberWord(card.netScore);
}

std::vector<std::string> prizeText(const TournamentFile& file, const PrizeTerms& terms,
                                   const PrizeList& list) {
  std::vector<std::string> lines;
  lines.push_back(file.tournamentTitle + " AT " + file.courseName + ", " +
                  cardCount(static_cast<std::size_t>(list.cards)));
  lines.emplace_back(terms.onePrizePerPlayer ? "PRIZE LIST, ONE PRIZE PER PLAYER"
                                             : "PRIZE LIST, A PLAYER MAY TAKE SEVERAL PRIZES");
  // Prizes keep the order of the terms, and `list.prizes` must hold an entry for each, even one
  // without awards.
  for (std::size_t p = 0; p < terms.prizes.size(); ++p) {
    appendPrize(lines, terms.prizes[p], list.prizes[p]);
  }
  appendSidePrizes(lines, terms, list);
  appendTwos(lines, terms.twos, list.twos);
  return lines;
}
