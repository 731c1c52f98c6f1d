/*
 * Turns an allocated prize list into HTML by appending to the caller's string. appendPrizeList
 * opens the section and hands over to the helpers for the prizes, the side prizes and the twos,
 * which share appendCard and appendSpan so that a winner looks the same in all three. The terms
 * supply names and rules, the list supplies winners, and the two are paired by index. Words come
 * from the prize text functions and pass through appendHtmlText, while tags and class names are
 * literals.
 */
#include "export/prize_list_html.h"

#include <string_view>

#include "export/html_text.h"
#include "prizes/prize_text.h"
#include "results/cards.h"

namespace {

// `kind` goes into the attribute unescaped, so it must be a literal class name; `text` is escaped
// and may come from the tournament file.
void appendSpan(std::string& page, std::string_view kind, std::string_view text) {
  page += "<span class=\"";
  page += kind;
  page += "\">";
  appendHtmlText(page, text);
  page += "</span>";
}

// The number, name and class of a card, as spans.
void appendCard(std::string& page, const Card& card) {
  appendSpan(page, "no", numberWord(card.playerNumber));
  page += " ";
  appendSpan(page, "name", card.playerName);
  page += " ";
  appendSpan(page, "class", classWords(card.classCode));
}

// `byGross` belongs to the prize, not the award, so it is handed down to have scoreWords show the
// score the prize was decided on.
void appendAward(std::string& page, const Award& award, bool byGross) {
  page += "<li class=\"award\">";
  appendSpan(page, "place", awardPlace(award));
  page += " ";
  appendCard(page, award.card);
  page += " ";
  appendSpan(page, "score", scoreWords(award.card, byGross));
  // The reasons form a list nested inside the award's own item, so the item is closed after them.
  // Without reasons the inner list is left out rather than written empty.
  if (!award.reasons.empty()) {
    page += "<ul class=\"reasons\">";
    for (const std::string& reason : award.reasons) {
      page += "<li>";
      appendHtmlText(page, reason);
      page += "</li>";
    }
    page += "</ul>";
  }
  page += "</li>\n";
}

void appendPrize(std::string& page, const PrizeTerm& prize, const PrizeAwards& awards) {
  page += "<section class=\"prize\"><h3>";
  appendHtmlText(page, prize.name);
  page += "</h3><p class=\"rule\">";
  appendHtmlText(page, prizeRule(prize));
  page += "</p>\n";
  // A prize without awards keeps its heading and rule and says why nobody won it, in place of an
  // empty list.
  if (awards.awards.empty()) {
    page += "<p class=\"none\">";
    appendHtmlText(page, notAwarded(awards));
    page += "</p>";
  } else {
    page += "<ol class=\"awards\">\n";
    for (const Award& award : awards.awards) appendAward(page, award, prize.byGross);
    page += "</ol>";
  }
  page += "</section>\n";
}

void appendSidePrizes(std::string& page, const PrizeTerms& terms, const PrizeList& list) {
  page +=
      "<section class=\"prize\" id=\"side-prizes\"><h3>Side prizes</h3>\n<ol class=\"sides\">\n";
  // Unlike the rows of a prize, a side prize gets its item whether it was given or not;
  // `list.sidePrizes` must therefore hold an entry for each of the terms' side prizes, in the same
  // order.
  for (std::size_t i = 0; i < terms.sidePrizes.size(); ++i) {
    const SideAward& award = list.sidePrizes[i];
    page += "<li class=\"side\">";
    appendSpan(page, "prize", terms.sidePrizes[i].name);
    page += " ";
    if (award.given) {
      appendCard(page, award.card);
      // A side prize can go to a card that has no rank, and the mark tells the reader so.
      if (!award.card.ranked) page += " <span class=\"nr\">NR</span>";
    } else {
      appendSpan(page, "refused", sidePrizeNotGiven(terms.sidePrizes[i]));
    }
    page += "</li>\n";
  }
  page += "</ol></section>\n";
}

// The shares and the money left over are tested separately, so the section can show either, both
// or just its rule line.
void appendTwos(std::string& page, const TwosTerms& terms, const TwosAwards& twos) {
  page += "<section class=\"prize\" id=\"twos\"><h3>Twos</h3><p class=\"rule\">";
  appendHtmlText(page, twosLine(terms, twos));
  page += "</p>\n";
  if (!twos.shares.empty()) {
    page += "<ol class=\"shares\">\n";
    for (const TwosShare& share : twos.shares) {
      page += "<li class=\"share\">";
      appendCard(page, share.card);
      page += " ";
      appendSpan(page, "holes", holesWords(share.holes));
      page += " ";
      appendSpan(page, "amount", moneyText(share.cents));
      page += "</li>\n";
    }
    page += "</ol>";
  }
  if (twos.leftCents > 0) {
    page += "<p class=\"left\">";
    appendHtmlText(page, leftInPool(twos));
    page += "</p>";
  }
  page += "</section>\n";
}

}  // namespace

void appendPrizeList(std::string& page, const PrizeTerms& terms, const PrizeList& list) {
  page += "<section id=\"prizes\">\n<h2>Prizes</h2>\n<div class=\"prizes\">\n";
  // The same index reads terms and list without a bounds check: `list` must have been allocated by
  // these very terms.
  for (std::size_t p = 0; p < terms.prizes.size(); ++p) {
    appendPrize(page, terms.prizes[p], list.prizes[p]);
  }
  if (!terms.sidePrizes.empty()) appendSidePrizes(page, terms, list);
  if (terms.twos.paid) appendTwos(page, terms.twos, list.twos);
  // Asks the terms, not the list: a prize that exists but found no winner still counts as a prize
  // and has had its own section above.
  if (terms.prizes.empty() && terms.sidePrizes.empty() && !terms.twos.paid) {
    page += "<p>The terms give no prizes.</p>\n";
  }
  page += "</div>\n</section>\n";
}
