/*
 * Flattens an allocated prize list into uniform rows and writes them as CSV. prizesCsv allocates
 * the prizes, and prizeRows then turns awards, side prizes and shares of the twos into PrizeRow
 * values in that order. Cells that do not apply are marked by the row's fields (`hasCard`,
 * `decidedOn`, `paid`), which prizesCsv reads to leave them empty instead of printing a zero.
 */
#include "export/prize_rows.h"

#include "export/csv_text.h"
#include "export/plain_decimal.h"
#include "prizes/prize_text.h"

namespace {

// Fills in what the three kinds of row with a card have in common. `decidedOn` stays empty and
// `paid` false, so score and amount remain blank unless the caller sets them.
PrizeRow cardRow(std::string prize, std::string place, const Card& card) {
  PrizeRow row;
  row.prize = std::move(prize);
  row.place = std::move(place);
  row.playerNumber = card.playerNumber;
  row.playerName = card.playerName;
  row.classCode = card.classCode;
  row.className = classWords(card.classCode);
  return row;
}

}  // namespace

// The order here is a contract with the field list in prizesCsv: a column added or moved in one
// must be added or moved in the other.
std::vector<std::string> prizeRowHeader() {
  return {"prize", "place",      "player number", "name",   "class code",
          "class", "decided on", "score",         "amount", "reasons"};
}

std::vector<PrizeRow> prizeRows(const PrizeTerms& terms, const PrizeList& list) {
  std::vector<PrizeRow> rows;
  for (std::size_t p = 0; p < terms.prizes.size(); ++p) {
    const PrizeTerm& prize = terms.prizes[p];
    for (const Award& award : list.prizes[p].awards) {
      PrizeRow row = cardRow(prize.name, awardPlace(award), award.card);
      row.decidedOn = prize.byGross ? "GROSS" : "NET";
      row.score = prize.byGross ? award.card.grossScore : award.card.netScore;
      for (const std::string& reason : award.reasons) {
        // The separator goes before each reason but the first, so two reasons A and B give "A; B"
        // with nothing trailing.
        if (!row.reasons.empty()) row.reasons += "; ";
        row.reasons += reason;
      }
      rows.push_back(std::move(row));
    }
  }
  for (std::size_t i = 0; i < terms.sidePrizes.size(); ++i) {
    const SidePrize& side = terms.sidePrizes[i];
    const SideAward& award = list.sidePrizes[i];
    if (award.given) {
      PrizeRow row = cardRow(side.name, "SIDE PRIZE", award.card);
      if (!award.card.ranked) row.reasons = "NR";
      rows.push_back(std::move(row));
    } else {
      PrizeRow row;
      row.prize = side.name;
      row.place = "SIDE PRIZE";
      // Nobody's name or class is known here, so the player number comes from the terms and
      // `hasCard` keeps the default class code 0 from being written.
      row.hasCard = false;
      row.playerNumber = side.playerNumber;
      row.reasons = sidePrizeNotGiven(side);
      rows.push_back(std::move(row));
    }
  }
  for (const TwosShare& share : list.twos.shares) {
    PrizeRow row = cardRow("TWOS", holesWords(share.holes), share.card);
    // `paid`, not the amount, decides whether the money column is filled.
    row.paid = true;
    row.cents = share.cents;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string prizesCsv(const TournamentFile& file, const PrizeTerms& terms) {
  PrizeList list = allocatePrizes(file, terms);
  std::string csv;
  appendCsvRow(csv, prizeRowHeader());
  for (const PrizeRow& row : prizeRows(terms, list)) {
    appendCsvRow(
        csv, {spreadsheetText(row.prize), row.place, plainDecimal(row.playerNumber),
              spreadsheetText(row.playerName), row.hasCard ? plainDecimal(row.classCode) : "",
              row.className, row.decidedOn, row.decidedOn.empty() ? "" : plainDecimal(row.score),
              row.paid ? moneyText(row.cents) : "", row.reasons});
  }
  return csv;
}
