#include "export/results_csv.h"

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

  for (const StandingsBlock& block : standings.blocks) {
    for (const StandingLine& line : block.lines) {
      const PlayerRecord& card = file.records[line.record];
      row.clear();
      row.push_back(plainDecimal(line.classCode));
      row.push_back(block.label);
      row.push_back(line.place);
      row.push_back(line.note);
      row.push_back(plainDecimal(line.playerNumber));
      row.push_back(spreadsheetText(line.playerName));
      row.push_back(plainDecimal(line.grossScore));
      row.push_back(plainDecimal(line.handicap));
      row.push_back(plainDecimal(line.netScore));
      row.push_back(plainDecimal(card.frontNine));
      row.push_back(plainDecimal(card.backNine));
      for (int h = 1; h <= kHoles; ++h) row.push_back(plainDecimal(card.holeScore[h]));
      appendCsvRow(csv, row);
    }
  }
  return csv;
}
