/*
 * Checks quoting, formula marking and row layout against whole expected strings, so one stray or
 * missing byte fails. The first two tests run tables of cases and print the input that failed; the
 * last builds several rows in one string.
 */
#include "export/csv_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CsvTextTest, QuotesOnlyTheFieldsThatNeedIt) {
  struct Case {
    std::string field;
    std::string expected;
  };
  const Case cases[] = {
      {"ANN LEE", "ANN LEE"},
      {"", ""},
      {"LEE, ANN", "\"LEE, ANN\""},
      {"ANN \"BUD\" LEE", "\"ANN \"\"BUD\"\" LEE\""},
      {"\"", "\"\"\"\""},
      {"TWO\r\nLINES", "\"TWO\r\nLINES\""},
      {"LF\nONLY", "\"LF\nONLY\""},
      {" blanks kept ", " blanks kept "},
      {"M\xC3\xBCller \xE9", "M\xC3\xBCller \xE9"},  // bytes as they stand
      {"x'<y>", "x'<y>"},
  };
  for (const Case& c : cases) {
    // A new row for each case: appendCsvField appends, so a shared one would still hold the
    // earlier fields.
    std::string row;
    appendCsvField(row, c.field);
    EXPECT_EQ(c.expected, row) << c.field;
  }
}

TEST(CsvTextTest, ATextThatASpreadsheetWouldRunIsMarkedAsText) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
      {"+1+2", "'+1+2"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "'\r=1"},
      {"ANN LEE", "ANN LEE"},
      {"O'NEIL", "O'NEIL"},
      {"A=B", "A=B"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, spreadsheetText(c.text)) << c.text;
  }
}

TEST(CsvTextTest, RowsEndWithCarriageReturnAndLineFeed) {
  std::string file;
  appendCsvRow(file, {"1", "LEE, ANN", "", "73"});
  appendCsvRow(file, {"only"});
  // A row without fields still adds its line end, hence the two in succession that close the
  // expected text.
  appendCsvRow(file, {});
  EXPECT_EQ("1,\"LEE, ANN\",,73\r\nonly\r\n\r\n", file);
}

}  // namespace
