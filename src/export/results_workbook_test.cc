/*
 * Builds workbooks from a small field and compares them cell by cell, after shown and shownRows
 * have turned the cells into plain strings. The field mixes a tie, an incomplete card, letters of
 * two bytes and a byte that is not UTF-8, so one workbook covers the order, the places and the
 * text repair. Column widths are checked on hand-made rows.
 */
#include "export/results_workbook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_cards.h"

namespace {

// A cell as the test reads it: a number as "=75", a text as it stands, an
// empty cell as "".
std::string shown(const WorkbookCell& cell) {
  // The "=" keeps a number apart from a text with the same digits: a place is the text "1", a
  // player number is "=1".
  switch (cell.kind) {
    case WorkbookCell::Kind::kNumber: {
      // to_string writes six decimals, so 75 starts as "75.000000", loses its zeros to become
      // "75." and then the point. 71.9 stops at "71.9", and 0 keeps the zero before its point.
      std::string text = std::to_string(cell.number);
      text.erase(text.find_last_not_of('0') + 1);
      if (text.back() == '.') text.pop_back();
      return "=" + text;
    }
    case WorkbookCell::Kind::kText:
      return cell.text;
    case WorkbookCell::Kind::kEmpty:
      return "";
  }
  return "?";
}

std::vector<std::vector<std::string>> shownRows(const WorkbookSheet& sheet) {
  std::vector<std::vector<std::string>> rows;
  for (const std::vector<WorkbookCell>& row : sheet.rows) {
    std::vector<std::string> cells;
    for (const WorkbookCell& cell : row) cells.push_back(shown(cell));
    rows.push_back(cells);
  }
  return rows;
}

TournamentFile field() {
  PlayerRecord odd = cardRecord(9, "ODD \xFF BYTE", 7, "444444444/444444444", 0.1f);
  // The player numbers run 3, 2, 1, 9, so file order cannot be mistaken for number order. Ann's
  // empty last hole leaves 39 + 31 = 70, less 2 is 68, and makes her NR.
  return testTournament({
      cardRecord(3, "JOS\xC3\x89 M\xC3\x9CLLER", 1, "554544465/454645345", 7),
      cardRecord(2, "BOB KING", 1, "454645345/554544465", 7),
      cardRecord(1, "ANN LEE", 3, "543744345/443544340", 2),  // hole 18 empty
      odd,
  });
}

TEST(ResultsWorkbookTest, OneSheetOfStandingsPerClassWithCardsThenEveryCard) {
  Workbook workbook = resultsWorkbook(field(), TieBreak::kCountback);
  // Three classes have cards, and the sheet of cards makes four. No terms are passed, so there is
  // no sheet of prizes.
  ASSERT_EQ(4u, workbook.sheets.size());
  struct Expected {
    std::string name;
    std::vector<std::vector<std::string>> rows;
  } expected[] = {
      {"MENS MEMBER",
       {{"Place", "Player number", "Name", "Gross", "Handicap", "Net", "Tie-break"},
        {"1", "=3", "JOS\xC3\x89 M\xC3\x9CLLER", "=82", "=7", "=75", "BACK 9 36.5"},
        {"2", "=2", "BOB KING", "=82", "=7", "=75", "BACK 9 38.5"}}},
      {"LADIES MEMBER",
       {{"Place", "Player number", "Name", "Gross", "Handicap", "Net", "Tie-break"},
        {"NR", "=1", "ANN LEE", "=70", "=2", "=68", ""}}},
      // Bytes that are not UTF-8 would make the workbook unreadable.
      {"OTHER CODES",
       {{"Place", "Player number", "Name", "Gross", "Handicap", "Net", "Tie-break"},
        {"1", "=9", "ODD \xEF\xBF\xBD BYTE", "=72", "=0.1", "=71.9", ""}}},
  };
  for (std::size_t s = 0; s < std::size(expected); ++s) {
    EXPECT_EQ(expected[s].name, workbook.sheets[s].name);
    EXPECT_EQ(expected[s].rows, shownRows(workbook.sheets[s])) << expected[s].name;
  }
  const WorkbookSheet& cards = workbook.sheets[3];
  EXPECT_EQ("Cards", cards.name);
  ASSERT_EQ(5u, cards.rows.size());
  std::vector<std::string> head = shownRows(cards)[0];
  // Five columns about the player, 18 holes and five totals make 28. Hole 1 is therefore at index
  // 5 and Hole 18 at index 22, where the slices below begin and end.
  ASSERT_EQ(28u, head.size());
  EXPECT_EQ(
      (std::vector<std::string>{"Player number", "Name", "Class code", "Class", "Place", "Hole 1"}),
      std::vector<std::string>(head.begin(), head.begin() + 6));
  EXPECT_EQ(
      (std::vector<std::string>{"Hole 18", "Front nine", "Back nine", "Gross", "Handicap", "Net"}),
      std::vector<std::string>(head.begin() + 22, head.end()));
  // File order, with each card's place and class.
  std::vector<std::string> ann = shownRows(cards)[3];
  EXPECT_EQ((std::vector<std::string>{"=1", "ANN LEE", "=3", "LADIES MEMBER", "NR", "=5"}),
            std::vector<std::string>(ann.begin(), ann.begin() + 6));
  EXPECT_EQ((std::vector<std::string>{"=0", "=39", "=31", "=70", "=2", "=68"}),
            std::vector<std::string>(ann.begin() + 22, ann.end()));
  EXPECT_EQ("OTHER CODES", shownRows(cards)[4][3]);
  // Row 0 is the header, so row 1 is the first record of the file, player 3.
  EXPECT_EQ("=3", shownRows(cards)[1][0]);
}

TEST(ResultsWorkbookTest, AFileWithoutCardsHasTheCardsSheetWithItsHeaderAlone) {
  Workbook workbook = resultsWorkbook(testTournament({}), TieBreak::kCountback);
  ASSERT_EQ(1u, workbook.sheets.size());
  EXPECT_EQ("Cards", workbook.sheets[0].name);
  EXPECT_EQ(1u, workbook.sheets[0].rows.size());
}

TEST(ResultsWorkbookTest, ColumnsAreAsWideAsTheirLongestTextWithinBounds) {
  std::string forty(40, 'W');
  std::string seventy(70, 'W');
  // Each width is the longest text plus 2, then bounded: "No." gives 5, raised to 6; forty letters
  // give 42; seventy give 72, cut to 60; "12345.5" gives 9. The last case adds a row without
  // cells, which must be passed over. Counting bytes would make the twelve accented letters 26
  // wide instead of 14.
  struct Case {
    std::vector<std::vector<WorkbookCell>> rows;
    double width;
  } cases[] = {
      {{{WorkbookCell::ofText("No.")}, {WorkbookCell::ofNumber(7)}}, 6},
      {{{WorkbookCell::ofText("Name")}, {WorkbookCell::ofText(forty)}}, 42},
      // Characters, not bytes: twelve letters of two bytes each.
      {{{WorkbookCell::ofText("\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89"
                              "\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89")}},
       14},
      {{{WorkbookCell::ofText(seventy)}}, 60},
      {{{WorkbookCell::ofNumber(12345.5)}, {}}, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(c.width, fittingWidth(c.rows, 0)) << c.width;
  Workbook workbook = resultsWorkbook(field(), TieBreak::kCountback);
  // One width per header cell: 7 for a class sheet, 28 for the sheet of cards.
  EXPECT_EQ(7u, workbook.sheets[0].columnWidths.size());
  EXPECT_EQ(28u, workbook.sheets[3].columnWidths.size());
}

}  // namespace
