/*
 * Checks PrintStatement's layout byte by byte. Each test hands a table of cases to expectBytes(),
 * which runs a case's items on a real OutputDevice over a fake sink and compares everything that
 * arrived. The expected bytes therefore cover both layers: the line ends that the statement asks
 * for and the breaks that the device makes itself at 80 columns.
 */
#include "io/print_items.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testing/fake_devices.h"

namespace {

std::string xs(int count) { return std::string(count, 'x'); }
std::string blanks(int count) { return std::string(count, ' '); }
// `count` letters of two bytes each (\xc3\x89, an E with an acute accent).
std::string letters(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "\xc3\x89";
  return text;
}

struct Case {
  const char* name;
  DeviceKind kind;
  // The items get the statement by reference and may leave the line open; nothing ends it for
  // them.
  std::function<void(PrintStatement&)> items;
  // A line end is "\n" on the screen but "\r\n" on the printer and in a file, so the expected
  // bytes depend on `kind`.
  std::string bytes;
};

// Runs each case's items as one statement on a fresh device of its kind and
// compares every byte the device wrote.
void expectBytes(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // A new sink and device for each case start in column 1 with no bytes, so no case depends on
    // the one before. The fake screen serves as the sink of the printer and file cases too, since
    // only its recorded bytes matter.
    FakeScreen sink;
    OutputDevice device(c.kind, sink, c.kind == DeviceKind::kScreen ? &sink : nullptr);
    // The statement needs a name, as a temporary could not be passed to the items' non-const
    // reference.
    PrintStatement statement = print(device);
    c.items(statement);
    // Without the flush, the text of a line left open on the screen or printer would still wait in
    // the device and be missing from the comparison.
    device.flush();
    EXPECT_EQ(c.bytes, sink.bytes()) << c.name;
  }
}

constexpr DeviceKind kScreen = DeviceKind::kScreen;
constexpr DeviceKind kPrinter = DeviceKind::kPrinter;
constexpr DeviceKind kFile = DeviceKind::kFile;

// The cases lie on both sides of the check in piece(). After 70 characters ten columns are left: a
// text of 10 fills the line, while one of 11 goes whole to the next. In column 1 that check ends
// no line, so a text of 100 is not preceded by an empty one.
TEST(PrintItemsTest, NumberAndTextPieces) {
  // Both layers act on the text of 100 after "ABCD": 76 columns are left, so piece() ends the line
  // first, and the device then breaks the text after its 80th character, leaving 20 on a third
  // line.
  expectBytes({
      {"numbers carry a sign position and a blank", kScreen,
       [](PrintStatement& p) { p.number(5).number(-3).text("|").number(0.5f).endLine(); },
       " 5 -3 | .5 \n"},
      // At column 79 two columns are left: " 5 " moves whole to a new line.
      {"number past the edge, screen", kScreen,
       [](PrintStatement& p) { p.text(xs(78)).number(5).endLine(); }, xs(78) + "\n 5 \n"},
      {"number past the edge, printer", kPrinter,
       [](PrintStatement& p) { p.text(xs(78)).number(-5).endLine(); }, xs(78) + "\r\n-5 \r\n"},
      {"number just fits, screen", kScreen,
       [](PrintStatement& p) { p.text(xs(77)).number(5).endLine(); }, xs(77) + " 5 \n"},
      {"text just fits", kScreen, [](PrintStatement& p) { p.text(xs(70)).text(xs(10)).endLine(); },
       xs(80) + "\n"},
      {"text one longer than the columns left", kScreen,
       [](PrintStatement& p) { p.text(xs(70)).text(xs(11)).endLine(); },
       xs(70) + "\n" + xs(11) + "\n"},
      {"text longer than a line, from column 1", kScreen,
       [](PrintStatement& p) { p.text(xs(100)).endLine(); }, xs(80) + "\n" + xs(20) + "\n"},
      {"text longer than a line, from column 5", kPrinter,
       [](PrintStatement& p) { p.text("ABCD").text(xs(100)).endLine(); },
       "ABCD\r\n" + xs(80) + "\r\n" + xs(20) + "\r\n"},
      {"file lines are never broken", kFile,
       [](PrintStatement& p) { p.text(xs(300)).number(7).text(xs(300)).endLine(); },
       xs(300) + " 7 " + xs(300) + "\r\n"},
      {"an open statement leaves the line open", kScreen, [](PrintStatement& p) { p.text("A"); },
       "A"},
      // A text's length is its characters: ten two-byte letters (20 bytes)
      // fit the last ten columns, eleven do not.
      {"letters of two bytes just fit", kScreen,
       [](PrintStatement& p) { p.text(xs(70)).text(letters(10)).endLine(); },
       xs(70) + letters(10) + "\n"},
      {"letters of two bytes one too many", kPrinter,
       [](PrintStatement& p) { p.text(xs(70)).text(letters(11)).endLine(); },
       xs(70) + "\r\n" + letters(11) + "\r\n"},
      {"a zone after letters", kScreen,
       [](PrintStatement& p) { p.text(letters(14)).zone().text("A").endLine(); },
       letters(14) + blanks(14) + "A\n"},
  });
}

// Wrapping comes before the comparison with the cursor. Tab 161 wraps to column 1, and as "A" has
// left the cursor in column 11, the line ends and "B" starts the next one.
TEST(PrintItemsTest, Tabs) {
  // Tab 160 on the printer gives two line ends: it wraps to column 80, "A" fills that column, the
  // device breaks at once, and endLine() adds its own. On the screen, tab 80 leaves one column,
  // too few for "AB", so text() ends the line after the 79 blanks.
  expectBytes({
      {"to column 50 at the start of a line", kScreen,
       [](PrintStatement& p) { p.tab(50).text("X").endLine(); }, blanks(49) + "X\n"},
      {"to the cursor writes nothing", kScreen,
       [](PrintStatement& p) { p.text("ABC").tab(4).text("X").endLine(); }, "ABCX\n"},
      {"one right of the cursor", kScreen,
       [](PrintStatement& p) { p.text("ABC").tab(5).text("X").endLine(); }, "ABC X\n"},
      {"left of the cursor ends the line", kScreen,
       [](PrintStatement& p) { p.text("ABC").tab(3).text("X").endLine(); }, "ABC\n  X\n"},
      {"to column 10 from column 79", kPrinter,
       [](PrintStatement& p) { p.text(xs(78)).tab(10).text("X").endLine(); },
       xs(78) + "\r\n" + blanks(9) + "X\r\n"},
      {"below 1 counts as 1", kScreen,
       [](PrintStatement& p) { p.tab(0).text("A").tab(-5).text("B").endLine(); }, "A\nB\n"},
      {"beyond the width wraps into it", kScreen,
       [](PrintStatement& p) { p.tab(90).text("A").tab(161).text("B").endLine(); },
       blanks(9) + "A\nB\n"},
      {"a multiple of the width wraps to its last column", kPrinter,
       [](PrintStatement& p) { p.tab(160).text("A").endLine(); }, blanks(79) + "A\r\n\r\n"},
      {"to column 80 then a text", kScreen,
       [](PrintStatement& p) { p.tab(80).text("AB").endLine(); }, blanks(79) + "\nAB\n"},
      {"a file line has no width to wrap into", kFile,
       [](PrintStatement& p) { p.tab(90).text("A").endLine(); }, blanks(89) + "A\r\n"},
  });
}

// The limit lies between 55 and 56 characters. After 55 the cursor is in column 56, where one
// blank and a zone need 15 of the 25 columns left; after 56 it is in column 57, and the line ends.
// So on the screen and printer zone() never fills up to the zone at 71.
TEST(PrintItemsTest, PrintZones) {
  // In the file case columns run past 80: after 70 characters 14 blanks lead to column 85, "X"
  // moves the cursor to 86, and 13 blanks lead to 99. After 80 characters the screen has not
  // broken the line yet, so the line end from zone() is the only one.
  expectBytes({
      {"from column 1 a whole zone", kScreen,
       [](PrintStatement& p) { p.zone().text("X").endLine(); }, blanks(14) + "X\n"},
      {"after column 13 to the zone at 15", kScreen,
       [](PrintStatement& p) { p.text(xs(13)).zone().text("X").endLine(); }, xs(13) + " X\n"},
      {"after column 14 a whole zone, to 29", kScreen,
       [](PrintStatement& p) { p.text("SELECTION MENU").zone().text("X").endLine(); },
       "SELECTION MENU" + blanks(14) + "X\n"},
      {"after column 28, to 43", kScreen,
       [](PrintStatement& p) { p.text(xs(28)).zone().text("X").endLine(); },
       xs(28) + blanks(14) + "X\n"},
      {"a 40-character text continues in 43", kScreen,
       [](PrintStatement& p) { p.text(xs(40)).zone().text("X").endLine(); }, xs(40) + "  X\n"},
      {"after column 42, to 57", kPrinter,
       [](PrintStatement& p) { p.text(xs(42)).zone().text("X").endLine(); },
       xs(42) + blanks(14) + "X\r\n"},
      {"after column 55, to 57", kScreen,
       [](PrintStatement& p) { p.text(xs(55)).zone().text("X").endLine(); }, xs(55) + " X\n"},
      {"after column 56 the line ends", kScreen,
       [](PrintStatement& p) { p.text(xs(56)).zone().text("X").endLine(); }, xs(56) + "\nX\n"},
      {"after column 57 the line ends", kPrinter,
       [](PrintStatement& p) { p.text(xs(57)).zone().text("X").endLine(); }, xs(57) + "\r\nX\r\n"},
      {"after column 80 the line ends once", kScreen,
       [](PrintStatement& p) { p.text(xs(80)).zone().text("X").endLine(); }, xs(80) + "\nX\n"},
      {"after a number", kScreen,
       [](PrintStatement& p) { p.number(5).zone().number(-3).endLine(); },
       " 5 " + blanks(11) + "-3 \n"},
      {"zones run on in a file", kFile,
       [](PrintStatement& p) { p.text(xs(70)).zone().text("X").zone().text("Y").endLine(); },
       xs(70) + blanks(14) + "X" + blanks(13) + "Y\r\n"},
  });
}

// The same field given to text() would move whole to the next line. Here "  85" starts in column
// 79: its two blanks fill the line, the printer breaks, and "85" follows on the next.
TEST(PrintItemsTest, FieldsAreWrittenWithoutThePieceCheck) {
  // The widths come from the field itself: "###" gives three characters for 7 and for -5, and the
  // two backslashes with two blanks between them take the first four letters of "ABCDEF".
  expectBytes({
      {"number field", kScreen,
       [](PrintStatement& p) { p.text("A").field("###", 7).field("###", -5).endLine(); },
       "A  7 -5\n"},
      {"text field", kScreen,
       [](PrintStatement& p) { p.field("\\  \\", "ABCDEF").text("|").endLine(); }, "ABCD|\n"},
      {"the printer break splits a field", kPrinter,
       [](PrintStatement& p) { p.text(xs(78)).field("####", 85).endLine(); },
       xs(78) + "  \r\n85\r\n"},
      {"the screen break splits a field", kScreen,
       [](PrintStatement& p) { p.text(xs(79)).field("\\ \\", "ABC").endLine(); },
       xs(79) + "A\nBC\n"},
  });
}

}  // namespace
