#include "platform/xlsx_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Workbook oneSheet(std::string name) {
  WorkbookSheet sheet;
  sheet.name = std::move(name);
  sheet.rows = {{WorkbookCell::ofText("Name"), WorkbookCell::ofText("Net")},
                {WorkbookCell::ofText("JOS\xC3\x89"), WorkbookCell::ofNumber(71.5)}};
  sheet.columnWidths = {10, 6};
  return Workbook{{sheet}};
}

// What is in the workbook is read back by openpyxl in
// e2e/export_xlsx_test.py; here, that a file comes out and a refusal of the
// library is an error.
TEST(XlsxWriterTest, WritesAnArchiveOrTheLibrarysRefusal) {
  std::string bytes = "old";
  IoStatus status = xlsxBytes(oneSheet("MENS MEMBER"), bytes);
  ASSERT_TRUE(status.isOk()) << status.text();
  EXPECT_EQ("PK\x03\x04", bytes.substr(0, 4));
  EXPECT_NE(std::string::npos, bytes.find("xl/worksheets/sheet1.xml"));

  struct Case {
    std::string sheetName;
  } refused[] = {{"A/B"}, {std::string(32, 'S')}};
  for (const Case& c : refused) {
    std::string none;
    IoStatus refusal = xlsxBytes(oneSheet(c.sheetName), none);
    EXPECT_EQ(0u, refusal.text().find("the workbook could not be written: ")) << c.sheetName;
  }
}

}  // namespace
