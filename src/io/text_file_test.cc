#include "io/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "io/print_items.h"
#include "testing/fake_devices.h"

namespace {

TEST(TextFileTest, FileLineWrittenAndReadBack) {
  FakeFileSystem files;
  TextFileWriter writer;
  print(writer.device()).number(7).text(",").text("SMITH").endLine();
  print(writer.device()).text(std::string(300, 'x')).endLine();
  ASSERT_TRUE(writer.closeFile(files, "DAY1.CSV").isOk());
  const std::string expected = " 7 ,SMITH\r\n" + std::string(300, 'x') + "\r\n";
  EXPECT_EQ(expected, files.files["DAY1.CSV"]);

  std::string bytes;
  ASSERT_TRUE(openForReading(files, "DAY1.CSV", bytes).isOk());
  TextFileReader reader(bytes);
  float number = -1;
  std::string text;
  ASSERT_TRUE(reader.readNumber(number).isOk());
  ASSERT_TRUE(reader.readText(text).isOk());
  EXPECT_EQ(7, number);
  EXPECT_EQ("SMITH", text);
  EXPECT_FALSE(reader.atEndOfFile());
  // The line is written whole; the text reads back as the 255 characters a
  // typed text can hold.
  ASSERT_TRUE(reader.readText(text).isOk());
  EXPECT_EQ(std::string(255, 'x'), text);
  EXPECT_TRUE(reader.atEndOfFile());
  EXPECT_EQ("Input past end of file", reader.readText(text).text());
  EXPECT_EQ("Input past end of file", reader.readNumber(number).text());
}

TEST(TextFileTest, FailedCloseLeavesTheEarlierFile) {
  struct Case {
    std::string name;
    int error;
    std::string text;
  } cases[] = {
      {"", 0, "Bad file name or number"},
      {"DAY1.CSV", ENOSPC, "Disk full"},
      {"DAY1.CSV", EROFS, "Permission denied"},
  };
  for (const Case& c : cases) {
    FakeFileSystem files;
    files.files["DAY1.CSV"] = "OLD\r\n";
    files.failNextReplace(c.error);
    TextFileWriter writer;
    print(writer.device()).text("NEW").endLine();
    EXPECT_EQ(c.text, writer.closeFile(files, c.name).text()) << c.name << c.error;
    EXPECT_EQ((std::map<std::string, std::string>{{"DAY1.CSV", "OLD\r\n"}}), files.files)
        << c.name << c.error;
  }
}

TEST(TextFileTest, OpenForReadingErrors) {
  FakeFileSystem files;
  std::string bytes;
  EXPECT_EQ("Bad file name or number", openForReading(files, "", bytes).text());
  EXPECT_EQ("File not found", openForReading(files, "DAY9.CSV", bytes).text());
  files.failNextRead(EIO);
  // Emplaced rather than assigned from a literal: GCC 12 at -O3 warns
  // falsely (-Wrestrict) on the assignment.
  files.files.emplace("DAY1.CSV", "X");
  EXPECT_EQ("Device I/O error", openForReading(files, "DAY1.CSV", bytes).text());
}

// One item to read and what it must give.
enum class ItemKind { kText, kNumber };
struct Read {
  ItemKind type;
  std::string text;  // for kText
  float number = 0;  // for kNumber
};
Read text(std::string value) { return {ItemKind::kText, std::move(value)}; }
Read number(float value) { return {ItemKind::kNumber, "", value}; }

TEST(TextFileTest, ReadItems) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<Read> reads;  // then the file is at its end
  } cases[] = {
      {"quoted, inner and outer blanks",
       "  \"SMITH, JOHN\"  ,  A B  ,X\r\n",
       {text("SMITH, JOHN"), text("A B"), text("X")}},
      {"one CR LF passed over at a time", " 7 \r\n\r\n 8 \r\n", {number(7), number(0), number(8)}},
      {"an empty number field", ",5,\r\n", {number(0), number(5), number(0)}},
      {"an empty text field", "A,,B", {text("A"), text(""), text("B")}},
      {"garbage gives the number it begins with",
       "7X,12abc,ABC,-.5\r\n",
       {number(7), number(12), number(0), number(-0.5f)}},
      {"a blank ends a number", "1 2,3", {number(1), number(2), number(3)}},
      {"a quote's tail is the next item", "\"AB\"CD,E", {text("AB"), text("CD"), text("E")}},
      {"lines ended by LF alone", "A\nB\n", {text("A"), text("B")}},
      {"Ctrl-Z ends the file", " 7 \r\n\x1A JUNK\r\n", {number(7)}},
      {"Ctrl-Z right after a text", "ABC\x1A", {text("ABC")}},
      {"Ctrl-Z inside a quote", "\"AB\x1A\"", {text("AB")}},
      {"an empty file", "", {}},
      {"a text keeps its first 255 characters",
       std::string(300, 'x') + ",\"" + std::string(256, 'y') + "\",Z",
       {text(std::string(255, 'x')), text(std::string(255, 'y')), text("Z")}},
      {"the cut falls between whole characters",
       std::string(254, 'e') + "\xc3\x89,Z",
       {text(std::string(254, 'e')), text("Z")}},
      {"blanks at the cut are dropped as trailing blanks",
       std::string(254, 'a') + "   b,C",
       {text(std::string(254, 'a')), text("C")}},
      {"control characters are shown as ?",
       "\x1b]0;OWNED\x07,\x1b[2JX,\"A\r\nB\x7f\",A\tB\x01",
       {text("?]0;OWNED?"), text("?[2JX"), text("A??B?"), text("A?B?")}},
  };
  for (const Case& c : cases) {
    TextFileReader reader(c.bytes);
    for (const Read& r : c.reads) {
      ASSERT_FALSE(reader.atEndOfFile()) << c.name;
      if (r.type == ItemKind::kText) {
        std::string value = "unread";
        ASSERT_TRUE(reader.readText(value).isOk()) << c.name;
        EXPECT_EQ(r.text, value) << c.name;
      } else {
        float value = -99;
        ASSERT_TRUE(reader.readNumber(value).isOk()) << c.name;
        EXPECT_EQ(r.number, value) << c.name;
      }
    }
    EXPECT_TRUE(reader.atEndOfFile()) << c.name;
    std::string value;
    EXPECT_EQ("Input past end of file", reader.readText(value).text()) << c.name;
  }
}

}  // namespace

namespace {

// Where each item began and whether a number item held a number alone, as
// the companion commands' reading of a file names its first wrong field.
TEST(TextFileTest, EachItemsLineAndWhetherItWasANumber) {
  struct Case {
    const char* bytes;
    std::vector<std::pair<int, bool>> items;  // line, a number alone
  } cases[] = {
      {" 72 , 7X ,, -1.5E+02 ", {{1, true}, {1, false}, {1, false}, {1, true}}},
      {"1\r\n2\n3\r4", {{1, true}, {2, true}, {3, true}, {4, true}}},
      // An empty line is an empty field.
      {"A\r\n\r\n 5 ", {{1, false}, {2, false}, {3, true}}},
  };
  for (const Case& c : cases) {
    TextFileReader reader(c.bytes);
    for (const auto& [line, number] : c.items) {
      float value = 0;
      ASSERT_TRUE(reader.readNumber(value).isOk()) << c.bytes;
      EXPECT_EQ(line, reader.lastItemLine()) << c.bytes;
      EXPECT_EQ(number, reader.lastItemIsNumber()) << c.bytes;
    }
  }
}

}  // namespace
