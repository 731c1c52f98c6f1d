// A spreadsheet workbook as data: named sheets of rows of cells, each a
// number or a text, with the widths of their columns. The results build
// one; the workbook writer turns it into a file.
#ifndef CALLAWAY_IO_WORKBOOK_H_
#define CALLAWAY_IO_WORKBOOK_H_

#include <string>
#include <vector>

// One cell: a number, a text, or nothing.
struct WorkbookCell {
  enum class Kind { kEmpty, kNumber, kText };
  Kind kind = Kind::kEmpty;
  double number = 0;
  std::string text;    // valid UTF-8
  bool money = false;  // a number shown with two decimals: 22.50, not 22.5

  static WorkbookCell ofNumber(double value) { return {Kind::kNumber, value, {}, false}; }
  // An amount of money, in units (22.5 for 22.50).
  static WorkbookCell ofMoney(double value) { return {Kind::kNumber, value, {}, true}; }
  static WorkbookCell ofText(std::string value) {
    return {Kind::kText, 0, std::move(value), false};
  }
};

struct WorkbookSheet {
  // At most 31 characters, none of []:*?/\ (what spreadsheets accept).
  std::string name;
  // The first row is the header: shown in bold and kept in view (frozen)
  // while the rest scrolls.
  std::vector<std::vector<WorkbookCell>> rows;
  // The width of each column in characters, first column first.
  std::vector<double> columnWidths;
};

struct Workbook {
  std::vector<WorkbookSheet> sheets;
};

#endif  // CALLAWAY_IO_WORKBOOK_H_
