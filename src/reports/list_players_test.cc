#include "reports/list_players.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "model/holes.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

constexpr const char* kRangePrompt = "ENTER FIRST AND LAST PLAYER NUMBER YOU WISH TO SEE:   ";

// A line composed by columns (1 = leftmost), blanks between the fields.
class Columns {
 public:
  explicit Columns(int length) : line_(length, ' ') {}
  // `text` left-aligned in columns first to last.
  Columns& left(int first, int last, const std::string& text) {
    line_.replace(first - 1, last - first + 1, pad(text, last - first + 1));
    return *this;
  }
  // A whole number right-aligned in columns first to last.
  Columns& right(int first, int last, float value) {
    std::string digits = std::to_string(static_cast<int>(value));
    int width = last - first + 1;
    line_.replace(first - 1, width, std::string(width - digits.size(), ' ') + digits);
    return *this;
  }
  const std::string& line() const { return line_; }

 private:
  static std::string pad(const std::string& text, int width) {
    std::string cut = text.substr(0, width);
    return cut + std::string(width - cut.size(), ' ');
  }
  std::string line_;
};

std::string labelOf(float classCode, const std::string& previous) {
  if (classCode == 1) return " MENS MEMBER   ";
  if (classCode == 2) return " MENS GUEST    ";
  if (classCode == 3) return " LADIES MEMBER ";
  if (classCode == 4) return " LADIES GUEST  ";
  return previous;
}

// The two screen lines of a card.
std::vector<std::string> screenEntry(const SampleCard& card, const std::string& label) {
  Columns first(78);
  first.right(1, 3, card.slot).left(8, 26, card.name);
  for (int h = 1; h <= 13; ++h) first.right(23 + 4 * h, 26 + 4 * h, card.holes[h - 1]);
  Columns second(70);
  second.left(10, 24, label);
  for (int h = 14; h <= kHoles; ++h) second.right(4 * h - 29, 4 * h - 26, card.holes[h - 1]);
  second.right(51, 54, card.frontNine())
      .right(55, 58, card.backNine())
      .right(59, 62, card.grossScore())
      .right(63, 66, card.handicap)
      .right(67, 70, card.netScore());
  return {first.line(), second.line()};
}

// The printed entry of a card, 137 characters.
std::string printedEntry(const SampleCard& card, const std::string& label) {
  Columns entry(137);
  entry.right(1, 3, card.slot).left(8, 26, card.name).left(27, 41, label);
  for (int h = 1; h <= kHoles; ++h) entry.right(38 + 4 * h, 41 + 4 * h, card.holes[h - 1]);
  entry.right(118, 121, card.frontNine())
      .right(122, 125, card.backNine())
      .right(126, 129, card.grossScore())
      .right(130, 133, card.handicap)
      .right(134, 137, card.netScore());
  return entry.line();
}

std::string heading() {
  Columns line(138);
  line.left(2, 2, "#").left(10, 13, "NAME").left(29, 32, "CODE");
  for (int h = 1; h <= kHoles; ++h) {
    std::string number = std::to_string(h);
    line.left(41 + 4 * h, 40 + 4 * h + static_cast<int>(number.size()), number);
  }
  line.left(120, 121, "F9").left(124, 125, "B9").left(128, 129, "GR").left(132, 134, "HND");
  line.left(136, 138, "NET");
  return line.line();
}

// A line as the printer puts it on paper: broken after the 80th character,
// each piece ended with CR LF.
std::string onPaper(const std::string& line) {
  std::string bytes;
  for (std::size_t at = 0; at < line.size(); at += 80) bytes += line.substr(at, 80) + "\r\n";
  if (line.empty()) bytes = "\r\n";
  return bytes;
}

const SampleCard& card(int slot) {
  static const std::vector<SampleCard> cards = sampleCards();
  for (const SampleCard& c : cards) {
    if (c.slot == slot) return c;
  }
  ADD_FAILURE() << "no sample card in slot " << slot;
  return cards.front();
}

// The printed listing of the given slots of the sample tournament, with the
// title and the heading first when asked for.
std::string expectedPrintout(const std::vector<int>& slots, bool titled) {
  std::string bytes;
  if (titled) {
    bytes += onPaper("");
    bytes += onPaper("         SPRING CUP AT PINE VALLEY ON 12-22-2026");
    bytes += onPaper(heading());
  }
  std::string label;
  for (int s : slots) {
    label = labelOf(card(s).classCode, label);
    bytes += onPaper(printedEntry(card(s), label));
  }
  return bytes;
}

struct ListingSession : ScriptedSession {
  explicit ListingSession(ListingTarget where) : target(where) {
    fillSampleTournament(program.state);
  }
  // Lists the typed range and answers the closing prompt.
  void list(const std::string& range) {
    keyboard.type({range, ""});
    listPlayers(program, target);
  }
  ListingTarget target;
};

// The screen after the clear: the entries, then the empty line and the
// closing prompt (with the empty answer echoed after it).
std::vector<std::string> closedWith(std::vector<std::string> lines) {
  lines.push_back("");
  lines.push_back("PRESS RETURN TO CONTINUE");
  lines.push_back("");
  return lines;
}

TEST(ListPlayersTest, ScreenShowsTwoLinesPerScoredPlayer) {
  ListingSession session(ListingTarget::kScreen);
  session.list("1,10");
  // "FINAL" (5) and the slot without a card (8) are passed over; "END" is
  // listed by that name, and GUS's code 2.5 shows FRED's label, the one
  // looked up before.
  std::vector<std::string> expected;
  std::string label;
  for (int s : {1, 2, 3, 4, 6, 7, 9, 10}) {
    label = labelOf(card(s).classCode, label);
    for (const std::string& line : screenEntry(card(s), label)) expected.push_back(line);
  }
  EXPECT_EQ(closedWith(expected), session.screenLines());
  EXPECT_EQ("", session.printer.bytes());
  EXPECT_EQ(" MENS GUEST    ", session.program.className);
  std::vector<std::string> all = session.allScreenLines();
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(kRangePrompt + std::string("1,10"), all[0]);
  EXPECT_EQ("\f", all[1]);
}

TEST(ListPlayersTest, ScreenEntryCutsLongNames) {
  ListingSession session(ListingTarget::kScreen);
  SampleCard longName = card(2);
  longName.name = "BARTHOLOMEW JONES-SMYTHE";
  putCard(session.program.state.players, longName);
  session.list("2,2");
  std::vector<std::string> expected = screenEntry(longName, " MENS MEMBER   ");
  ASSERT_EQ(closedWith(expected), session.screenLines());
  EXPECT_EQ("  2    BARTHOLOMEW JONES-S", session.screenLines()[0].substr(0, 26));
}

TEST(ListPlayersTest, NamesInAnyLanguageKeepTheirColumns) {
  // The name field is 19 characters, whatever their bytes: a letter is
  // never cut inside, and the columns after it stand where they always do,
  // on the screen and on paper (where the break after the 80th character
  // counts characters too). A byte that is no UTF-8 is one character.
  struct Case {
    const char* what;
    std::string name;
    std::string field;  // the 19 characters shown
  } cases[] = {
      {"ASCII", "ANN SMITH", "ANN SMITH          "},
      {"two-byte letters, the 19th byte inside one",
       "JOS\xc3\x89 M\xc3\x9cLLER-GARC\xc3\x8d"
       "A JR",
       "JOS\xc3\x89 M\xc3\x9cLLER-GARC\xc3\x8d"
       "A "},
      {"exactly 19 characters, the last of two bytes",
       "BJ\xc3\x96RN \xc3\x85KESSON-L\xc3\x96NN\xc3\x89",
       "BJ\xc3\x96RN \xc3\x85KESSON-L\xc3\x96NN\xc3\x89"},
      {"three-byte letters", "NGUY\xe1\xbb\x84N TH\xe1\xbb\x8a MINH KHAI",
       "NGUY\xe1\xbb\x84N TH\xe1\xbb\x8a MINH KHA"},
      {"an 8-bit byte of an old file", "M\xdcLLER", "M\xdcLLER             "},
  };
  // The expected lines are those of a 19-character ASCII stand-in, with the
  // name put in its place.
  const std::string standIn(19, '@');
  auto withName = [&](std::string text, const std::string& field) {
    std::size_t at = text.find(standIn);
    EXPECT_NE(std::string::npos, at);
    if (at != std::string::npos) text.replace(at, standIn.size(), field);
    return text;
  };
  SampleCard placed = card(2);
  placed.name = standIn;
  for (const Case& c : cases) {
    SampleCard named = card(2);
    named.name = c.name;

    ListingSession screen(ListingTarget::kScreen);
    putCard(screen.program.state.players, named);
    screen.list("2,2");
    std::vector<std::string> expected = screenEntry(placed, " MENS MEMBER   ");
    expected[0] = withName(expected[0], c.field);
    EXPECT_EQ(closedWith(expected), screen.screenLines()) << c.what;

    ListingSession printer(ListingTarget::kPrinter);
    putCard(printer.program.state.players, named);
    printer.list("2,2");
    EXPECT_EQ(withName(onPaper(printedEntry(placed, " MENS MEMBER   ")), c.field),
              printer.printer.bytes())
        << c.what;
  }
}

TEST(ListPlayersTest, PrinterGetsTitleAndHeadingOnlyWithSlotOne) {
  struct Case {
    std::string range;
    std::vector<int> slots;
    bool titled;
  } cases[] = {
      {"1,10", {1, 2, 3, 4, 6, 7, 9, 10}, true},
      {"2,4", {2, 3, 4}, false},
      {"4,2", {}, false},
      // Beyond the tables at both ends: the range is kept to slots 0 to 10.
      {"-1E30,1E30", {1, 2, 3, 4, 6, 7, 9, 10}, true},
      {"-3,500", {1, 2, 3, 4, 6, 7, 9, 10}, true},
      {"9,12", {9, 10}, false},
      // The counter steps from the typed value: 0.5, 1.5 and 2.5 address
      // slots 0, 2 and 2 (halves to even) and is never exactly 1.
      {"0.5,3", {2, 2}, false},
      // 0.6 addresses slot 1, but the counter is not exactly 1.
      {"0.6,3", {1, 2, 3}, false},
      // From -1.5 the counter still steps in whole numbers: -1.5 addresses
      // no slot, then -0.5, 0.5, 1.5 and 2.5 address slots 0, 0, 2 and 2.
      {"-1.5,3", {2, 2}, false},
  };
  for (const Case& c : cases) {
    ListingSession session(ListingTarget::kPrinter);
    session.list(c.range);
    EXPECT_EQ(expectedPrintout(c.slots, c.titled), session.printer.bytes()) << c.range;
    EXPECT_EQ(closedWith({}), session.screenLines()) << c.range;
    // The whole listing is one print job.
    EXPECT_EQ(std::vector<std::size_t>{session.printer.bytes().size()}, session.printer.jobEnds())
        << c.range;
  }
}

TEST(ListPlayersTest, NoTitleWhenSlotOneHasNoCard) {
  ListingSession session(ListingTarget::kPrinter);
  session.program.state.players.clearSlot(1);
  session.list("1,3");
  EXPECT_EQ(expectedPrintout({2, 3}, false), session.printer.bytes());
}

TEST(ListPlayersTest, PrintedLinesBreakAfterTheEightiethCharacter) {
  // Written out once by hand, so that the column tables above are checked
  // too: the heading goes on with "10  11  12" and the entry breaks inside
  // the field of hole 10.
  ListingSession session(ListingTarget::kPrinter);
  session.list("1,1");
  std::string expected =
      "\r\n"
      "         SPRING CUP AT PINE VALLEY ON 12-22-2026\r\n"
      " #       NAME               CODE            1   2   3   4   5   6   7   8   9   \r\n"
      "10  11  12  13  14  15  16  17  18     F9  B9  GR  HND NET\r\n"
      "  1    ANN SMITH           LADIES MEMBER    5   5   4   6   5   4   4   5   6   \r\n"
      "5   4   6   5   5   5   4   6   5      44  45  89  12  77\r\n";
  EXPECT_EQ(expected, session.printer.bytes());
}

TEST(ListPlayersTest, ListingOnNeitherListsNothing) {
  ListingSession session(ListingTarget::kNeither);
  session.list("1,10");
  EXPECT_EQ(closedWith({}), session.screenLines());
  EXPECT_EQ("", session.printer.bytes());
}

TEST(ListPlayersTest, PrinterErrorIsShownAndNothingChanges) {
  struct Case {
    const char* what;
    int writeError;   // of every line
    int jobEndError;  // of putting the whole listing on the disk
    std::string shown;
    bool printed;  // the listing's lines reached the printer
  } cases[] = {
      {"a line cannot be written", ENOSPC, 0, "Disk full", false},
      {"the listing cannot be put on the disk", 0, EIO, "Device I/O error", true},
  };
  for (const Case& c : cases) {
    ListingSession session(ListingTarget::kPrinter);
    session.printer.failWith(c.writeError);
    session.printer.failJobEndWith(c.jobEndError);
    std::vector<std::string> names = session.program.state.players.playerName;
    std::vector<float> nets = session.program.state.players.netScore;
    session.list("1,10");
    std::vector<std::string> expected = {c.shown, "", "PRESS RETURN TO CONTINUE", ""};
    EXPECT_EQ(expected, session.screenLines()) << c.what;
    EXPECT_EQ(c.printed, session.printer.bytes().find("ANN SMITH") != std::string::npos) << c.what;
    EXPECT_EQ(names, session.program.state.players.playerName) << c.what;
    EXPECT_EQ(nets, session.program.state.players.netScore) << c.what;
  }
}

TEST(ListPlayersTest, BeforeAnyTournamentSaysSoAndReturns) {
  ScriptedSession session;
  session.keyboard.type({""});
  listPlayers(session.program, ListingTarget::kPrinter);
  std::vector<std::string> expected = {"NO TOURNAMENT YET: SET UP (2) OR RETRIEVE (5) ONE FIRST",
                                       "", "PRESS RETURN TO CONTINUE", ""};
  EXPECT_EQ(expected, session.screenLines());
  EXPECT_EQ("", session.printer.bytes());
  EXPECT_FALSE(session.program.state.players.exists());
}

TEST(ListPlayersTest, MenuChoicesSixAndSevenReachTheListing) {
  ScriptedSession session;
  fillSampleTournament(session.program.state);
  session.keyboard.type({"7", "2,3", "", "6", "2,2", ""});
  EXPECT_EQ(0, session.run());
  EXPECT_EQ(expectedPrintout({2, 3}, false), session.printer.bytes());
  std::vector<std::string> all = session.allScreenLines();
  std::vector<std::string> bob = screenEntry(card(2), " MENS MEMBER   ");
  auto at = std::search(all.begin(), all.end(), bob.begin(), bob.end());
  EXPECT_NE(all.end(), at) << "the screen entry of slot 2 after choice 6";
}

}  // namespace
