// The pages of the live leaderboard for one reading of the journal, made by
// the results page's own builder: the same standings, ties broken the same
// way, the same escaping as `callaway export --html`, from the tournament
// file of the journal's tournament (tournamentFileOf), never read back from
// text.
#ifndef CALLAWAY_SERVE_LIVE_PAGE_MAKER_H_
#define CALLAWAY_SERVE_LIVE_PAGE_MAKER_H_

#include <optional>
#include <string>

#include "journal/journal_reader.h"
#include "prizes/prize_terms.h"
#include "serve/journal_follower.h"
#include "serve/live_pages.h"

// Where a phone finds the board: the results page's address, and its QR
// code as an <svg> element; nothing when the board is this machine's only.
struct PhoneCorner {
  std::string address;
  std::string codeSvg;
};

// "/" is the results page (countback, the date of the journal's last
// change) and "/tv" the television page, each with the live script in its
// head and its policy for exactly its own style and script. Before there
// is a card (no journal, a journal without a setup or retrieve, or one
// without cards yet) both are the waiting page, with the title once there
// is one, and a journal that cannot be read says so under its words. With
// an address in `corner`, "/tv" shows it and its code in a corner. With
// `terms`, "/" shows their prize list below the standings. The version is
// left for the board.
LivePages makeLivePages(const JournalReading& reading, const PhoneCorner& corner = {},
                        const std::optional<PrizeTerms>& terms = std::nullopt);

#endif  // CALLAWAY_SERVE_LIVE_PAGE_MAKER_H_
