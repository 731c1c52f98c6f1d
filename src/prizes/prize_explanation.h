// Which prize one player takes and why, or why none: the part of `callaway
// explain` that answers the player who asks at the prize-giving.
#ifndef CALLAWAY_PRIZES_PRIZE_EXPLANATION_H_
#define CALLAWAY_PRIZES_PRIZE_EXPLANATION_H_

#include <string>
#include <string_view>
#include <vector>

#include "prizes/prize_allocation.h"
#include "prizes/prize_terms.h"
#include "storage/tournament_file.h"

// The lines for player `playerNumber` of `list` (allocatePrizes(file,
// terms)), without line ends: "PRIZES BY " and `termsName` ("THE DEFAULT
// TERMS" when empty); each prize the player takes ("TAKES BEST NET OF THE
// DAY: 1ST, NET 66") with its reasons indented; each prize the player was
// passed over in ("1ST IN MENS MEMBER, BUT TAKES BEST NET OF THE DAY, A
// HIGHER PRIZE"); the side prizes and the share of the twos taken. Without
// a place prize, why: an NR card is never placed; otherwise, for each
// prize the player's class competes in, the place the player came to
// among those still in the running ("NOT PLACED IN MENS MEMBER: 4TH WHERE
// 3 PLACES ARE GIVEN"), or that no prize is for the class. A number with
// no card gives the first line alone. Every line within 80 columns.
std::vector<std::string> prizeExplanation(const TournamentFile& file, const PrizeTerms& terms,
                                          const PrizeList& list, float playerNumber,
                                          std::string_view termsName);

#endif  // CALLAWAY_PRIZES_PRIZE_EXPLANATION_H_
