/*
 * Writes the standings as CSV in one pass. computeStandings gives the blocks and their order,
 * forEachLineCard pairs each line with its card, and the row is appended straight to a single
 * string. Text fields go through the quoting of appendCsvField, while numbers are formatted in a
 * local buffer and copied in as they are.
 */
#include "export/results_csv.h"

#include <string_view>
#include <vector>

#include "export/csv_text.h"
#include "export/plain_decimal.h"
#include "model/holes.h"

std::string resultsCsv(const TournamentFile& file, TieBreak tieBreak) {
  StandingsOptions options;
  options.tieBreak = tieBreak;
  Standings standings = computeStandings(file, options);

  std::string csv;
  // An estimate to spare reallocations, not a limit: 100 cards reserve 256 + 12800 = 13056 bytes,
  // and a longer result just grows.
  csv.reserve(256 + 128 * static_cast<std::size_t>(standings.cards));
  std::vector<std::string> row = {"class code",    "class",      "place",    "tie-break",
                                  "player number", "name",       "gross",    "handicap",
                                  "net",           "front nine", "back nine"};
  for (int h = 1; h <= kHoles; ++h) row.push_back("hole " + std::to_string(h));
  appendCsvRow(csv, row);

  // Every row is appended to the one reserved string, its numbers put
  // together in `numbers` first: a number needs no quoting, so its digits
  // go in as they are.
  constexpr std::size_t kNumbersAfterName = 5 + kHoles;  // totals and holes
  // Holds the longest batch, the 23 numbers after the name, each with its comma: 23 * 65 = 1495
  // characters. The one spare slot of 65 leaves room for the line end.
  char numbers[(kNumbersAfterName + 1) * (kPlainDecimalMax + 1)];
  // Writes the comma before the number, so a run of calls chains from the returned end and leaves
  // no comma at the end of the row.
  const auto number = [](char* out, float value) {
    *out++ = ',';
    return writePlainDecimal(out, value);
  };
  for (const StandingsBlock& block : standings.blocks) {
    // Quoted once per block, since its cards share the label.
    std::string label;
    appendCsvField(label, block.label);
    forEachLineCard(file, block.lines, [&](const StandingLine& line, const PlayerRecord& card) {
      // The first field has no comma before it, hence the direct call. It is the card's own code,
      // so under OTHER CODES a 2.5 stays visible.
      csv.append(numbers, writePlainDecimal(numbers, card.classCode));
      csv += ',';
      csv += label;
      csv += ',';
      // Places and notes hold nothing to quote (noteText).
      appendPlace(csv, line);
      csv += ',';
      appendNote(csv, line);
      csv.append(numbers, number(numbers, card.playerNumber));
      csv += ',';
      if (readsAsFormula(card.playerName)) {
        appendCsvField(csv, spreadsheetText(card.playerName));
      } else {
        appendCsvField(csv, card.playerName);
      }
      char* end = numbers;
      // These five must keep the order of the header's columns from gross to back nine.
      for (float total :
           {card.grossScore, card.handicap, card.netScore, card.frontNine, card.backNine}) {
        end = number(end, total);
      }
      for (int h = 1; h <= kHoles; ++h) end = number(end, card.holeScore[h]);
      *end++ = '\r';
      *end++ = '\n';
      csv.append(numbers, end);
    });
  }
  return csv;
}
