// The prize list as text, for the secretary to read out: each prize in
// order of priority with its places and the reasons of each award, then
// the side prizes and the twos; every line within 80 columns.
#ifndef CALLAWAY_PRIZES_PRIZE_TEXT_H_
#define CALLAWAY_PRIZES_PRIZE_TEXT_H_

#include <cstdint>
#include <string>
#include <vector>

#include "prizes/prize_allocation.h"
#include "prizes/prize_terms.h"
#include "storage/tournament_file.h"

// The lines of `callaway prizes`, without line ends: "TITLE AT COURSE, n
// CARDS", whether one prize per player applies; for each prize an empty
// line, its name, how it is decided ("BY NET, CLASSES 1 AND 2, 3 PLACES,
// TIES ON COUNTBACK") and one line per award (place, player number, name,
// class, the score decided on) with its reasons indented below, or
// notAwarded; then the side prizes (the winner, or "NO
// CARD FOR PLAYER n - NOT GIVEN") and the twos when they are paid, each
// card's share to the cent. `list` is allocatePrizes(file, terms).
std::vector<std::string> prizeText(const TournamentFile& file, const PrizeTerms& terms,
                                   const PrizeList& list);

// How a prize is decided: "BY GROSS, ALL CLASSES, 1 PLACE, TIES SHARED".
std::string prizeRule(const PrizeTerm& prize);

// "HOLE 7", "HOLES 3, 12", "HOLES 3, 7, 12"; more than three as "5 HOLES":
// the holes of a card's twos, or those left empty.
std::string holesWords(const std::vector<int>& holes);

// The twos' first line: "TWOS: POOL 45.50 OVER 4 TWOS, 11.37 A TWO", or
// "TWOS: POOL 45.50, NO TWOS SCORED".
std::string twosLine(const TwosTerms& terms, const TwosAwards& twos);

// Why a prize has no award: "NOT AWARDED: NO COMPLETE CARD" when no
// complete card competes for it, "NOT AWARDED: EVERY COMPLETE CARD HOLDS A
// HIGHER PRIZE" when each one that does was passed over for a prize it
// already holds.
std::string notAwarded(const PrizeAwards& awards);

// "NO CARD FOR PLAYER 99 - NOT GIVEN": a side prize that no card can take.
std::string sidePrizeNotGiven(const SidePrize& side);

// "0.02 LEFT IN THE POOL": what the even split of the twos leaves.
std::string leftInPool(const TwosAwards& twos);

// The class of a card as the list names it: "MENS MEMBER", or "CLASS 2.5"
// for a code outside 1 to 4.
std::string classWords(float code);

// An amount in cents as money: "45.00", "0.05", "1234.50".
std::string moneyText(std::int64_t cents);

// "NET 66", "GROSS 72": the score a prize was decided on.
std::string scoreWords(const Card& card, bool byGross);

#endif  // CALLAWAY_PRIZES_PRIZE_TEXT_H_
