// The prize list as a part of the results page: each prize with its
// awards and their reasons, the side prizes and the twos, in the words of
// `callaway prizes`.
#ifndef CALLAWAY_EXPORT_PRIZE_LIST_HTML_H_
#define CALLAWAY_EXPORT_PRIZE_LIST_HTML_H_

#include <string>

#include "prizes/prize_allocation.h"
#include "prizes/prize_terms.h"

// Appends <section id="prizes"> for `list` (allocatePrizes by `terms`):
// under "Prizes", one <section class="prize"> per prize with its name
// (h3), its rule (p.rule) and its awards (ol.awards, li.award holding the
// spans place, no, name, class and score, and ul.reasons), or "Not awarded:
// no complete card."; then the side prizes (li.side: the prize, and the
// winner's spans or span.refused) and the twos when paid (p.rule, then
// li.share with no, name, class, holes and amount). Every text from the
// file is escaped; the names are whole.
void appendPrizeList(std::string& page, const PrizeTerms& terms, const PrizeList& list);

#endif  // CALLAWAY_EXPORT_PRIZE_LIST_HTML_H_
