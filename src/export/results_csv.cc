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
  csv.reserve(256 + 128 * static_cast<std::size_t>(standings.cards));
  std::vector<std::string> row = {"class code",    "class",      "place",    "tie-break",
                                  "player number", "name",       "gross",    "handicap",
                                  "net",           "front nine", "back nine"};
  for (int h = 1; h <= kHoles; ++h) row.push_back("hole " + std::to_string(h));
  appendCsvRow(csv, row);

  // Every row is appended to the one reserved string: a number needs no
  // quoting, so its digits go in as they are.
  const auto number = [&csv](float value) {
    csv += ',';
    appendPlainDecimal(csv, value);
  };
  const auto text = [&csv](std::string_view value) {
    csv += ',';
    appendCsvField(csv, value);
  };
  for (const StandingsBlock& block : standings.blocks) {
    for (const StandingLine& line : block.lines) {
      const PlayerRecord& card = cardOf(file, line);
      appendPlainDecimal(csv, card.classCode);
      text(block.label);
      text(line.place);
      text(line.note);
      number(card.playerNumber);
      text(spreadsheetText(card.playerName));
      number(card.grossScore);
      number(card.handicap);
      number(card.netScore);
      number(card.frontNine);
      number(card.backNine);
      for (int h = 1; h <= kHoles; ++h) number(card.holeScore[h]);
      csv += "\r\n";
    }
  }
  return csv;
}
