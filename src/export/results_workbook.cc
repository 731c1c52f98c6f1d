/*
 * Turns a tournament into a workbook in memory. The standings are computed once and feed both the
 * class sheets and the sheet of cards, so a card shows the same place on both; the prizes are
 * allocated separately from the file and the terms. Each sheet gets its header, then its rows,
 * then its column widths, which are measured from the finished rows.
 */
#include "export/results_workbook.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "export/html_text.h"
#include "export/plain_decimal.h"
#include "export/prize_rows.h"
#include "model/holes.h"
#include "model/player_class.h"
#include "text/text_columns.h"

namespace {

constexpr double kNarrowest = 6;
constexpr double kWidest = 60;

// The file's float as the double a spreadsheet shows as the same decimal:
// 0.1f is 0.100000001490116 as a double, which a cell would show so.
double cellNumber(float value) {
  // The way through text drops the float's error: 0.1f is written as "0.1", and reading that gives
  // the double nearest to 0.1. from_chars ignores the locale, and it leaves `number` at 0 if it
  // cannot read the text.
  std::string text = plainDecimal(value);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

WorkbookCell number(float value) { return WorkbookCell::ofNumber(cellNumber(value)); }
WorkbookCell text(std::string_view value) { return WorkbookCell::ofText(validUtf8(value)); }

std::vector<WorkbookCell> header(std::initializer_list<std::string_view> names) {
  std::vector<WorkbookCell> row;
  for (std::string_view name : names) row.push_back(WorkbookCell::ofText(std::string(name)));
  return row;
}

void fitColumns(WorkbookSheet& sheet) {
  // The header row sets the number of columns. Call this once, after the last row: widths are
  // appended, and later rows would not be measured.
  std::size_t columns = sheet.rows.empty() ? 0 : sheet.rows.front().size();
  for (std::size_t c = 0; c < columns; ++c)
    sheet.columnWidths.push_back(fittingWidth(sheet.rows, c));
}

WorkbookSheet standingsSheet(const TournamentFile& file, const StandingsBlock& block) {
  WorkbookSheet sheet;
  sheet.name = block.label;
  sheet.rows.push_back(
      header({"Place", "Player number", "Name", "Gross", "Handicap", "Net", "Tie-break"}));
  forEachLineCard(file, block.lines, [&](const StandingLine& line, const PlayerRecord& card) {
    sheet.rows.push_back({text(placeText(line)), number(card.playerNumber), text(card.playerName),
                          number(card.grossScore), number(card.handicap), number(card.netScore),
                          text(noteText(line))});
  });
  fitColumns(sheet);
  return sheet;
}

WorkbookSheet cardsSheet(const TournamentFile& file, const Standings& standings) {
  // Each card's place, by its record.
  std::vector<std::string> places(file.records.size());
  // A record that no line of the standings names is not a card and gets no row. `record` is the
  // index into file.records.
  std::vector<bool> isCard(file.records.size(), false);
  for (const StandingsBlock& block : standings.blocks) {
    for (const StandingLine& line : block.lines) {
      places[line.record] = placeText(line);
      isCard[line.record] = true;
    }
  }
  WorkbookSheet sheet;
  sheet.name = kCardsSheetName;
  std::vector<WorkbookCell> head =
      header({"Player number", "Name", "Class code", "Class", "Place"});
  for (int h = 1; h <= kHoles; ++h) {
    head.push_back(WorkbookCell::ofText("Hole " + std::to_string(h)));
  }
  for (std::string_view name : {"Front nine", "Back nine", "Gross", "Handicap", "Net"}) {
    head.push_back(WorkbookCell::ofText(std::string(name)));
  }
  sheet.rows.push_back(std::move(head));
  for (std::size_t i = 0; i < file.records.size(); ++i) {
    if (!isCard[i]) continue;
    const PlayerRecord& card = file.records[i];
    std::string label = classHeading(card.classCode);
    std::vector<WorkbookCell> row = {number(card.playerNumber), text(card.playerName),
                                     number(card.classCode),
                                     text(label.empty() ? "OTHER CODES" : label), text(places[i])};
    // holeScore is indexed by the hole's own number, so slot 0 is not read. An empty hole goes out
    // as the number 0.
    for (int h = 1; h <= kHoles; ++h) row.push_back(number(card.holeScore[h]));
    for (float total :
         {card.frontNine, card.backNine, card.grossScore, card.handicap, card.netScore}) {
      row.push_back(number(total));
    }
    sheet.rows.push_back(std::move(row));
  }
  fitColumns(sheet);
  return sheet;
}

WorkbookSheet prizesSheet(const TournamentFile& file, const PrizeTerms& terms) {
  WorkbookSheet sheet;
  sheet.name = kPrizesSheetName;
  std::vector<WorkbookCell> head;
  for (const std::string& name : prizeRowHeader()) {
    std::string title = name;
    // Raises one lower-case ASCII letter, 'p' to 'P'. The name must not be empty and must start
    // with a to z.
    title[0] = static_cast<char>(title[0] - 'a' + 'A');
    head.push_back(WorkbookCell::ofText(title));
  }
  sheet.rows.push_back(std::move(head));
  for (const PrizeRow& row : prizeRows(terms, allocatePrizes(file, terms))) {
    // Keeps a cell blank where no value applies, since a 0 would read as a real class, score or
    // amount.
    WorkbookCell none;
    // The cells follow the order of prizeRowHeader. The cast comes before the division to keep the
    // cents: 1137 becomes 11.37.
    sheet.rows.push_back(
        {text(row.prize), text(row.place), number(row.playerNumber), text(row.playerName),
         row.hasCard ? number(row.classCode) : none, text(row.className), text(row.decidedOn),
         row.decidedOn.empty() ? none : number(row.score),
         row.paid ? WorkbookCell::ofMoney(static_cast<double>(row.cents) / 100) : none,
         text(row.reasons)});
  }
  fitColumns(sheet);
  return sheet;
}

}  // namespace

double fittingWidth(const std::vector<std::vector<WorkbookCell>>& rows, std::size_t column) {
  int widest = 0;
  for (const std::vector<WorkbookCell>& row : rows) {
    if (column >= row.size()) continue;
    const WorkbookCell& cell = row[column];
    int columns = 0;
    if (cell.kind == WorkbookCell::Kind::kText) columns = textColumns(cell.text);
    if (cell.kind == WorkbookCell::Kind::kNumber) {
      columns = textColumns(plainDecimal(static_cast<float>(cell.number)));
    }
    widest = std::max(widest, columns);
  }
  // With the margin of two, 3 characters give 5 and are raised to 6, while 70 give 72 and are cut
  // to 60. No rows at all give 6.
  return std::clamp(widest + 2.0, kNarrowest, kWidest);
}

Workbook resultsWorkbook(const TournamentFile& file, TieBreak tieBreak,
                         const std::optional<PrizeTerms>& terms) {
  StandingsOptions options;
  options.tieBreak = tieBreak;
  Standings standings = computeStandings(file, options);
  Workbook workbook;
  for (const StandingsBlock& block : standings.blocks) {
    // The sheet of cards is added even when each block is skipped here, so the workbook has at
    // least one sheet.
    if (!block.lines.empty()) workbook.sheets.push_back(standingsSheet(file, block));
  }
  workbook.sheets.push_back(cardsSheet(file, standings));
  // `tieBreak` does not reach the prizes; they are allocated from the file and the terms alone.
  if (terms) workbook.sheets.push_back(prizesSheet(file, *terms));
  return workbook;
}
