// The club's terms of the competition: the prizes in order of priority,
// whether a player may take more than one, how ties for a place are
// settled, the side prizes and the twos. Read from a small TOML file that a
// club keeps beside its tournaments; without one, the default terms.
#ifndef CALLAWAY_PRIZES_PRIZE_TERMS_H_
#define CALLAWAY_PRIZES_PRIZE_TERMS_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "results/standings.h"

// The name the terms file has when a command finds it by itself in the
// current directory.
inline constexpr std::string_view kPrizeTermsFileName = "PRIZES.toml";

// The most columns a prize's or a side prize's name may take.
inline constexpr int kMaxPrizeNameColumns = 30;
// The most places one prize may have.
inline constexpr int kMaxPrizePlaces = 1000;

// One prize given by place.
struct PrizeTerm {
  std::string name;
  bool byGross = false;  // ranked by gross; by net otherwise
  // The class codes (1 to 4) whose cards compete, in the order written;
  // empty for every card of the field.
  std::vector<int> classes;
  int places = 1;
  // How equal scores are told apart: countback, the lower handicap (then
  // countback) or not at all, when the players share the place.
  TieBreak tieBreak = TieBreak::kCountback;
};

// A prize measured on the course (nearest the pin, longest drive): the
// winner is typed into the terms by the secretary.
struct SidePrize {
  std::string name;
  float playerNumber = 0;
  int line = 0;  // where in the terms file it is written; 0 when not read
};

// The twos: a pool split evenly among every 2 scored on any hole.
struct TwosTerms {
  bool paid = false;
  std::int64_t poolCents = 0;
};

struct PrizeTerms {
  std::vector<PrizeTerm> prizes;  // in order of priority
  bool onePrizePerPlayer = true;
  std::vector<SidePrize> sidePrizes;
  TwosTerms twos;
};

// The terms without a file: in each of the four classes the first three by
// net, one prize per player, ties on countback; no side prizes, no twos.
PrizeTerms defaultPrizeTerms();

// A fault in a terms file: the line it is on (from 1) and what is wrong.
struct TermsError {
  int line = 0;
  std::string message;
};

// Reads `text`, a terms file in TOML, into `terms`. Unknown keys, a value
// of the wrong type, a class code outside 1 to 4, a prize with no places,
// a name that is empty, too long or holds a control character, a player
// number that is not a whole number from 1, a pool that is negative or not
// in whole cents: each is an error naming its line, which is returned
// with false; `terms` is then left as it was. Never throws for any text.
bool readPrizeTerms(std::string_view text, PrizeTerms& terms, TermsError& error);

#endif  // CALLAWAY_PRIZES_PRIZE_TERMS_H_
