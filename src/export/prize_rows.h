// The prize list as rows for the club's accounts: one row per award, side
// prize and share of the twos, in the spreadsheet file of the prizes and
// the workbook's sheet of them.
#ifndef CALLAWAY_EXPORT_PRIZE_ROWS_H_
#define CALLAWAY_EXPORT_PRIZE_ROWS_H_

#include <cstdint>
#include <string>
#include <vector>

#include "prizes/prize_allocation.h"
#include "prizes/prize_terms.h"
#include "storage/tournament_file.h"

struct PrizeRow {
  std::string prize;  // the prize's name; "TWOS" for a share of the twos
  // "1ST", "T3RD"; "SIDE PRIZE"; the holes of a share of the twos.
  std::string place;
  bool hasCard = true;  // false for a side prize that no card can take
  float playerNumber = 0;
  std::string playerName;
  float classCode = 0;
  std::string className;  // classWords
  std::string decidedOn;  // "NET" or "GROSS" for a place; "" otherwise
  float score = 0;
  bool paid = false;  // a share of the twos, of `cents`
  std::int64_t cents = 0;
  std::string reasons;  // the award's reasons joined by "; "
};

// The column names of the rows, in their order.
std::vector<std::string> prizeRowHeader();

// The rows of `list` (allocatePrizes by `terms`): the awards prize by
// prize, then the side prizes, then the shares of the twos when paid.
std::vector<PrizeRow> prizeRows(const PrizeTerms& terms, const PrizeList& list);

// The spreadsheet file of the prizes (RFC 4180, "\r\n" rows): the header,
// then one row per prizeRows: prize, place, player number, name, class
// code, class, decided on, score, amount (to the cent) and reasons, the
// numbers as plain decimals, empty where a row has none. Names that a
// spreadsheet would take for a formula get spreadsheetText's apostrophe.
std::string prizesCsv(const TournamentFile& file, const PrizeTerms& terms);

#endif  // CALLAWAY_EXPORT_PRIZE_ROWS_H_
