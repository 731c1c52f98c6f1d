// Who takes which prize: the prizes filled in order of priority from the
// standings, one prize per player when the terms say so, every tie settled
// and every award with the reasons it was given; then the side prizes and
// the twos. Pure: the prize list, the results page, the spreadsheet file,
// the live board and explain all show this one allocation.
#ifndef CALLAWAY_PRIZES_PRIZE_ALLOCATION_H_
#define CALLAWAY_PRIZES_PRIZE_ALLOCATION_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "prizes/prize_terms.h"
#include "results/standings.h"
#include "storage/tournament_file.h"

// A card as the prize list names it: a copy of the file's card (number,
// name, class, holes and totals), its record in the file and whether it
// is ranked (false for an NR card), so that the list stands on its own.
struct PrizeCard : Card {
  std::size_t record = 0;
  bool ranked = true;
};

// One place of a prize given to one card.
struct Award {
  int place = 0;        // 1 for the first place of the prize
  bool shared = false;  // the place is shared with the awards beside it
  PrizeCard card;
  // Why the card took this place, in the order they apply: a tie-break
  // won ("ON COUNTBACK: LAST 6 26.67 AGAINST 27.33", "ON LOWER HANDICAP: 9
  // AGAINST 12"), the place shared ("SHARED WITH 27 KENNETH FERGUSON",
  // "SHARED BY 4 PLAYERS"), and players above it passed over because they
  // hold a prize ("MOVES UP: 4 DAN ROE TAKES BEST NET"; past more than
  // three, "MOVES UP PAST 5 PLAYERS WHO HOLD PRIZES").
  std::vector<std::string> reasons;
};

// A player passed over in a prize because they hold another one.
struct PassedOver {
  PrizeCard card;
  int place = 0;              // the place of the prize they would have taken
  std::size_t heldPrize = 0;  // the index in PrizeTerms::prizes they hold
};

struct PrizeAwards {
  std::vector<Award> awards;  // in place order, shared places by player number
  std::vector<PassedOver> passedOver;
};

// A side prize as given: to the card of its player number (the first in
// the file, an NR card included), or to nobody when no card has it.
struct SideAward {
  bool given = false;
  PrizeCard card;  // when given
};

// The share of the twos' pool taken by one card.
struct TwosShare {
  PrizeCard card;
  std::vector<int> holes;  // the holes scored in 2, in hole order
  std::int64_t cents = 0;  // its shares together
};

struct TwosAwards {
  int twos = 0;                   // every 2 on every card
  std::int64_t shareCents = 0;    // the pool over the twos, down to the cent
  std::int64_t leftCents = 0;     // what the even split leaves in the pool
  std::vector<TwosShare> shares;  // in file order
};

struct PrizeList {
  int cards = 0;
  std::vector<PrizeAwards> prizes;    // one per PrizeTerms::prizes, in order
  std::vector<SideAward> sidePrizes;  // one per PrizeTerms::sidePrizes
  TwosAwards twos;                    // empty unless the twos are paid
};

// Allocates the prizes of `terms` among the cards of `file` (holdsCard).
// Each prize ranks its classes' cards as computeStandings does, by its
// score and tie-break, NR cards never placed. Going down that ranking, a
// player (a player number) who already holds a prize is passed over when
// one prize per player applies, and the next moves up. Players tied on
// every step (or on the score when ties are shared) share the place and
// take as many of the prize's places as they are, the places after them
// skipped; where they would run past its last place, they all share the
// place they tie at. O(n log n) in the cards for each distinct ranking
// the prizes ask for.
PrizeList allocatePrizes(const TournamentFile& file, const PrizeTerms& terms);

// Whether a card of class `classCode` competes for `prize`.
bool competesFor(const PrizeTerm& prize, float classCode);

// The ranking of the cards that compete for `prize` (holdsCard and
// competesFor), by its score and tie-break, as the allocation goes down it.
StandingsBlock prizeRanking(const TournamentFile& file, const PrizeTerm& prize);

// The first 19 characters of a player's name, blanks after them dropped:
// the name as the prize list and its reasons show it.
std::string listedName(std::string_view name);

// "1ST", "2ND", "3RD", "4TH" ... "11TH", "12TH", "21ST".
std::string placeWord(int place);

// "T3RD" for a shared place, placeWord otherwise.
std::string awardPlace(const Award& award);

#endif  // CALLAWAY_PRIZES_PRIZE_ALLOCATION_H_
