#include "program/journal_entry.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "testing/tournament_fixture.h"

namespace {

constexpr std::string_view kDate = "12-22-2026";
constexpr std::string_view kTime = "14:05:09";

// The bytes of the entry of `change` in `state`.
std::string entryBytes(const State& state, const JournalChange& change) {
  std::string bytes;
  appendJournalEntry(bytes, state, change, kDate, kTime);
  return bytes;
}

// The settings of the entry are the tournament's.
void expectSettings(const Tournament& t, const JournalEntry& read) {
  EXPECT_EQ(t.tournamentTitle, read.settings.tournamentTitle);
  EXPECT_EQ(t.maxPlayers, read.settings.maxPlayers);
  EXPECT_EQ(t.courseName, read.settings.courseName);
  EXPECT_EQ(t.coursePar, read.settings.coursePar);
  EXPECT_EQ(t.holePar, read.settings.holePar);
}

// The slot read back is slot `s` of the tables, bit for bit (the slot after
// the tables' last has only its name).
void expectSlot(const PlayerTable& players, int s, const JournalSlot& read) {
  EXPECT_EQ(s, read.slot);
  Card card;
  if (players.hasSlot(s)) {
    card = cardInSlot(players, s);
  } else {
    card.playerName = players.playerName[s];
  }
  EXPECT_TRUE(sameCard(card, read)) << "slot " << s;
}

// A tournament whose texts and numbers a tournament file could not keep
// exactly: every kind of byte in the texts, values of more than seven digits.
State awkwardTournament() {
  State state;
  makeTournament(state, "A: 3:B, \"C\"\r\n\tD", "", 8);
  state.tournament.coursePar = 1.0f / 3;
  state.tournament.holePar[18] = -0.0001234567f;
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  scoreCard(state, {3,
                    everyByte,
                    2.5f,
                    {1e7f, 12345678, -1, 0.1f, 3e38f, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 1.5f},
                    16.5f});
  state.players.playerNumber[3] = 3.4f;
  state.players.playerName[11] = "FINAL";  // the slot after the tables
  state.tournament.lastSlot = 10;
  return state;
}

TEST(JournalEntryTest, EveryKindReadsBackExactly) {
  const State state = awkwardTournament();
  const JournalChange changes[] = {JournalChange::setup(), JournalChange::card(3),
                                   JournalChange::tournament("DAY 1"), JournalChange::save("20")};
  std::string bytes(kJournalFirstLine);
  for (const JournalChange& change : changes) {
    appendJournalEntry(bytes, state, change, kDate, kTime);
  }

  JournalEntries read = decodeJournal(bytes);

  EXPECT_TRUE(read.isJournal);
  EXPECT_FALSE(read.cutAtEnd);
  EXPECT_EQ(bytes.size(), read.wholeBytes);
  ASSERT_EQ(4u, read.entries.size());
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(changes[i].kind, read.entries[i].kind) << i;
    EXPECT_EQ(kDate, read.entries[i].date) << i;
    EXPECT_EQ(kTime, read.entries[i].time) << i;
  }
  const JournalEntry& setup = read.entries[0];
  expectSettings(state.tournament, setup);
  EXPECT_EQ(state.players.slotLimit, setup.slotLimit);

  const JournalEntry& card = read.entries[1];
  EXPECT_EQ(state.tournament.lastSlot, card.settings.lastSlot);
  ASSERT_EQ(1u, card.slots.size());
  expectSlot(state.players, 3, card.slots[0]);

  // The whole tournament holds the card's slot and the name after the tables.
  const JournalEntry& whole = read.entries[2];
  expectSettings(state.tournament, whole);
  EXPECT_EQ(state.tournament.lastSlot, whole.settings.lastSlot);
  EXPECT_EQ(state.players.slotLimit, whole.slotLimit);
  EXPECT_EQ("DAY 1", whole.fileName);
  ASSERT_EQ(2u, whole.slots.size());
  expectSlot(state.players, 3, whole.slots[0]);
  expectSlot(state.players, 11, whole.slots[1]);

  const JournalEntry& save = read.entries[3];
  EXPECT_EQ("20", save.fileName);
  EXPECT_EQ(state.tournament.lastSlot, save.settings.lastSlot);
}

// A whole tournament's entry, appended after what the journal holds, reads
// back slot for slot: every slot not as freshly allocated (element 0 of the
// holes counting as a field), the slot after the tables, no other.
TEST(JournalEntryTest, AWholeTournamentReadsBackSlotForSlot) {
  State awkward = awkwardTournament();
  State empty;
  makeTournament(empty, "EMPTY", "COURSE", 0);
  State large;
  makeTournament(large, "CUP", "COURSE", 2000);
  for (int s = 1; s <= 2000; s += 3) scoreSpringOpenCard(large, s, s % 3);
  large.players.handicap[7] = 12.5f;
  large.players.holeScore[8][0] = 1;       // nothing else in the slot
  large.players.playerName[2002] = "END";  // a name alone
  large.tournament.lastSlot = 2000;
  struct Case {
    const char* what;
    const State& state;
    std::vector<int> slots;
    const char* fileName;
  } cases[] = {
      {"awkward", awkward, {3, 11}, "DAY 1"},
      {"empty", empty, {}, ""},
      {"large", large, {}, "B20"},
  };
  for (int s = 1; s <= 2000; s += 3) {
    cases[2].slots.push_back(s);
    if (s == 7) cases[2].slots.push_back(8);
  }
  cases[2].slots.push_back(2002);
  for (const Case& c : cases) {
    std::string before =
        std::string(kJournalFirstLine) + entryBytes(c.state, JournalChange::setup());
    std::string bytes = before;
    appendJournalEntry(bytes, c.state, JournalChange::tournament(c.fileName), kDate, kTime);
    EXPECT_EQ(before, bytes.substr(0, before.size())) << c.what;
    JournalEntries read = decodeJournal(bytes);
    ASSERT_EQ(2u, read.entries.size()) << c.what;
    const JournalEntry& whole = read.entries[1];
    EXPECT_EQ(c.fileName, whole.fileName) << c.what;
    ASSERT_EQ(c.slots.size(), whole.slots.size()) << c.what;
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      SCOPED_TRACE(c.what);
      expectSlot(c.state.players, c.slots[i], whole.slots[i]);
    }
  }
}

TEST(JournalEntryTest, ACardEntryReadsAsItIsWritten) {
  State state;
  setUpSpringOpen(state);
  EXPECT_EQ(
      "CARD 94 679a7c7f\n"
      "10:12-22-2026 8:14:05:09 5 2 2 8:BOB KING 1 5 5 4 8 5 4 3 4 6 5 4 3 6 4 5 3 6 5 44 41 85 11 "
      "74\n",
      entryBytes(state, JournalChange::card(2)));
}

// Each number is the shortest text that reads back as the same float, in
// fixed or scientific form, whichever is shorter (fixed on a tie).
TEST(JournalEntryTest, NumbersAreTheirShortestExactText) {
  State state;
  setUpSpringOpen(state);
  const float holes[18] = {0,    16,   -5,    -0.0f, 99999,  100000,  123456,   1000000, 1e7f,
                           2.5f, 0.1f, 1e-8f, -2.5f, -99999, -100000, 99999.5f, 5,       6};
  for (int h = 1; h <= 18; ++h) state.players.holeScore[2][h] = holes[h - 1];
  std::string bytes = entryBytes(state, JournalChange::card(2));
  EXPECT_NE(
      std::string::npos,
      bytes.find(" 0 16 -5 -0 99999 1e+05 123456 1e+06 1e+07 2.5 0.1 1e-08 -2.5 -99999 -1e+05 "
                 "99999.5 5 6 "))
      << bytes;
}

// The journal's text of a number is std::to_chars' text of the float for
// every whole number the integer way takes, its edges, and floats of every
// kind.
TEST(JournalEntryTest, NumberTextIsToCharsTextOfTheFloat) {
  auto journal = [](float value) {
    char text[kJournalNumberRoom];
    return std::string(text, writeJournalNumber(text, value));
  };
  auto toChars = [](float value) {
    char text[kJournalNumberRoom];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
  };
  for (int n = -100001; n <= 100001; ++n) {
    float value = static_cast<float>(n);
    ASSERT_EQ(toChars(value), journal(value)) << n;
  }
  const float edges[] = {-0.0f,
                         99999.5f,
                         -99999.5f,
                         0.5f,
                         1e-8f,
                         16777217.0f,
                         3e38f,
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
  for (float value : edges) EXPECT_EQ(toChars(value), journal(value)) << value;
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 65537) {
    float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    ASSERT_EQ(toChars(value), journal(value)) << bits;
  }
}

// A card costs the same whatever the size of the tournament: about its
// record in a tournament file.
TEST(JournalEntryTest, ACardCostsTheSameInAnyTournament) {
  State small;
  makeTournament(small, "CUP", "COURSE", 8);
  scoreSpringOpenCard(small, 5, 1);
  State large;
  makeTournament(large, "CUP", "COURSE", 2000);
  for (int s = 1; s <= 2000; ++s) scoreSpringOpenCard(large, s, 1);
  large.tournament.lastSlot = small.tournament.lastSlot = 5;

  std::size_t cost = entryBytes(small, JournalChange::card(5)).size();
  EXPECT_EQ(cost, entryBytes(large, JournalChange::card(5)).size());
  EXPECT_LT(cost, 150u);  // the record of this card in a file is 113 bytes
}

TEST(JournalEntryTest, ACutOrDamagedEntryEndsTheReading) {
  State state;
  setUpSpringOpen(state);
  std::string first = entryBytes(state, JournalChange::setup());
  std::string second = entryBytes(state, JournalChange::card(1));
  std::string third = entryBytes(state, JournalChange::card(2));
  std::string whole = std::string(kJournalFirstLine) + first + second + third;
  const std::size_t ends[] = {kJournalFirstLine.size(), kJournalFirstLine.size() + first.size(),
                              kJournalFirstLine.size() + first.size() + second.size(),
                              whole.size()};

  // Cut anywhere: the entries wholly before the cut.
  for (std::size_t cut = kJournalFirstLine.size(); cut <= whole.size(); ++cut) {
    JournalEntries read = decodeJournal(std::string_view(whole).substr(0, cut));
    std::size_t whole_entries = 0;
    while (whole_entries < 3 && ends[whole_entries + 1] <= cut) ++whole_entries;
    ASSERT_EQ(whole_entries, read.entries.size()) << cut;
    EXPECT_EQ(ends[whole_entries], read.wholeBytes) << cut;
    EXPECT_EQ(cut != ends[whole_entries], read.cutAtEnd) << cut;
  }

  struct Case {
    const char* what;
    std::size_t at;  // a byte of the second entry changed
    char to;
  } cases[] = {
      {"kind", 0, 'X'},
      {"size", 5, '9'},
      {"checksum", second.find(' ', 5) + 1, 'g'},
      {"payload", second.find('\n') + 3, '7'},
      {"line end after the payload", second.size() - 1, ' '},
  };
  for (const Case& c : cases) {
    std::string damaged = second;
    damaged[c.at] = damaged[c.at] == c.to ? static_cast<char>(c.to + 1) : c.to;
    JournalEntries read = decodeJournal(std::string(kJournalFirstLine) + first + damaged + third);
    EXPECT_EQ(1u, read.entries.size()) << c.what;
    EXPECT_TRUE(read.cutAtEnd) << c.what;
    EXPECT_EQ(ends[1], read.wholeBytes) << c.what;
  }
}

TEST(JournalEntryTest, BytesThatAreNotAJournal) {
  for (std::string_view bytes :
       {"", "CALLAWAY JOURNAL", "CALLAWAY JOURNAL 2\n", "SPRING OPEN, 10 ,RIVERSIDE, 72 ,"}) {
    JournalEntries read = decodeJournal(bytes);
    EXPECT_FALSE(read.isJournal) << bytes;
    EXPECT_TRUE(read.entries.empty()) << bytes;
  }
  JournalEntries empty = decodeJournal(kJournalFirstLine);
  EXPECT_TRUE(empty.isJournal);
  EXPECT_TRUE(empty.entries.empty());
  EXPECT_FALSE(empty.cutAtEnd);
}

}  // namespace
