#include "io/text_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cstdint>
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

namespace {

// readNumber takes the number grammar's shortcut for short decimals; each
// item must read as readNumberInFull reads it, by the whole grammar: the
// value to the bit, whether it is a number alone, its line, and where the
// next item begins. Each file is read as numbers to its end by both.
TEST(TextFileTest, NumberItemsReadAsTheWholeGrammarReadsThem) {
  struct Item {
    float value;
    bool number;  // a number and nothing else
    int line;
  };
  struct Case {
    std::string bytes;
    std::vector<Item> items;
  } cases[] = {
      {" 72 , -3 ,12.5,.25,-.5,5.,-0 ,0",
       {{72, true, 1},
        {-3, true, 1},
        {12.5f, true, 1},
        {0.25f, true, 1},
        {-0.5f, true, 1},
        {5, true, 1},
        {-0.0f, true, 1},
        {0, true, 1}}},
      // Eight characters and more at once, and fewer at the file's end.
      {" 1234567 , 9999999 ,12345678,1234567",
       {{1234567, true, 1}, {9999999, true, 1}, {12345678, true, 1}, {1234567, true, 1}}},
      {"16777217,123456789,-0000012,0.1234567,1.2345678",
       {{16777216, true, 1},
        {123456792, true, 1},
        {-12, true, 1},
        {0.1234567f, true, 1},
        {1.2345678f, true, 1}}},
      // What the shortcut does not read: exponents with E or D, a plus,
      // overflow and underflow, points and signs where they do not belong.
      {"1.5E+02,2D3,25e-1,+4,1E39,-1E39,1E-50,3.4028234E38",
       {{150, true, 1},
        {2000, true, 1},
        {2.5f, true, 1},
        {4, true, 1},
        {FLT_MAX, true, 1},
        {-FLT_MAX, true, 1},
        {0, true, 1},
        {FLT_MAX, true, 1}}},
      {"1.2.3,--1,1-,.,-,7X,X,2.5E,3E-X",
       {{1.2f, false, 1},
        {0, false, 1},
        {1, false, 1},
        {0, false, 1},
        {0, false, 1},
        {7, false, 1},
        {0, false, 1},
        {2.5f, false, 1},
        {3, false, 1}}},
      // A blank ends a number item; blanks before a separator go with it.
      {" 1 2 ,3   ,  4", {{1, true, 1}, {2, true, 1}, {3, true, 1}, {4, true, 1}}},
      // Line ends of every kind, empty lines, an empty last item.
      {"1\r\n2\n3\r4\r\n\r\n5,",
       {{1, true, 1}, {2, true, 2}, {3, true, 3}, {4, true, 4}, {0, false, 5}, {5, true, 6}}},
      // Ctrl-Z ends the file, right after digits too; what follows is
      // never read.
      {std::string(" 7 ,12\x1a") + "345678", {{7, true, 1}, {12, true, 1}}},
      {std::string("12345\x1a") + "6,7,8,9", {{12345, true, 1}}},
      // Bytes that are no separator end no item: the item is no number.
      {"4/,4:,4\x80,4\xba,4\xff,4\t,4\",5\x7f",
       {{4, false, 1},
        {4, false, 1},
        {4, false, 1},
        {4, false, 1},
        {4, false, 1},
        {4, false, 1},
        {4, false, 1},
        {5, false, 1}}},
      {std::string("6\0,7", 4), {{6, false, 1}, {7, true, 1}}},
      // A record as the program writes it.
      {" 12 ,SMITH, 1 , 4 , 5 ,-2.5 \r\n",
       {{12, true, 1}, {0, false, 1}, {1, true, 1}, {4, true, 1}, {5, true, 1}, {-2.5f, true, 1}}},
  };
  for (const Case& c : cases) {
    TextFileReader fast(c.bytes);
    TextFileReader full(c.bytes);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      std::string shown = '"' + c.bytes + "\" item " + std::to_string(i + 1);
      ASSERT_FALSE(fast.atEndOfFile()) << shown;
      float a = -99;
      float b = -99;
      ASSERT_TRUE(fast.readNumber(a).isOk()) << shown;
      ASSERT_TRUE(full.readNumberInFull(b).isOk()) << shown;
      const Item& item = c.items[i];
      EXPECT_EQ(std::bit_cast<std::uint32_t>(item.value), std::bit_cast<std::uint32_t>(b)) << shown;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(b), std::bit_cast<std::uint32_t>(a)) << shown;
      EXPECT_EQ(item.number, full.lastItemIsNumber()) << shown;
      EXPECT_EQ(full.lastItemIsNumber(), fast.lastItemIsNumber()) << shown;
      EXPECT_EQ(item.line, full.lastItemLine()) << shown;
      EXPECT_EQ(full.lastItemLine(), fast.lastItemLine()) << shown;
      EXPECT_EQ(full.atEndOfFile(), fast.atEndOfFile()) << shown;
    }
    EXPECT_TRUE(fast.atEndOfFile()) << c.bytes;
    EXPECT_TRUE(full.atEndOfFile()) << c.bytes;
    float value = 0;
    EXPECT_EQ("Input past end of file", fast.readNumber(value).text()) << c.bytes;
    EXPECT_EQ("Input past end of file", full.readNumberInFull(value).text()) << c.bytes;
  }
}

}  // namespace
