#include "program/journal_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/tournament_fixture.h"

namespace {

// Every field of the two entries equal.
void expectSameEntry(const JournalEntry& e, const JournalEntry& a) {
  EXPECT_EQ(e.kind, a.kind);
  EXPECT_EQ(e.date, a.date);
  EXPECT_EQ(e.time, a.time);
  EXPECT_EQ(e.settings.tournamentTitle, a.settings.tournamentTitle);
  EXPECT_EQ(e.settings.maxPlayers, a.settings.maxPlayers);
  EXPECT_EQ(e.settings.courseName, a.settings.courseName);
  EXPECT_EQ(e.settings.coursePar, a.settings.coursePar);
  EXPECT_EQ(e.settings.holePar, a.settings.holePar);
  EXPECT_EQ(e.settings.lastSlot, a.settings.lastSlot);
  EXPECT_EQ(e.slotLimit, a.slotLimit);
  EXPECT_EQ(e.fileName, a.fileName);
  ASSERT_EQ(e.slots.size(), a.slots.size());
  for (std::size_t i = 0; i < e.slots.size(); ++i) {
    EXPECT_EQ(e.slots[i].slot, a.slots[i].slot);
    EXPECT_EQ(e.slots[i].playerNumber, a.slots[i].playerNumber);
    EXPECT_EQ(e.slots[i].playerName, a.slots[i].playerName);
    EXPECT_EQ(e.slots[i].classCode, a.slots[i].classCode);
    EXPECT_EQ(e.slots[i].holeScore, a.slots[i].holeScore);
    EXPECT_EQ(e.slots[i].frontNine, a.slots[i].frontNine);
    EXPECT_EQ(e.slots[i].backNine, a.slots[i].backNine);
    EXPECT_EQ(e.slots[i].grossScore, a.slots[i].grossScore);
    EXPECT_EQ(e.slots[i].handicap, a.slots[i].handicap);
    EXPECT_EQ(e.slots[i].netScore, a.slots[i].netScore);
  }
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
  State state = awkwardTournament();
  std::vector<JournalEntry> entries = {setupEntry(state), cardEntry(state, 3),
                                       tournamentEntry(state, "DAY 1"), saveEntry(state, "20")};
  std::string bytes(kJournalFirstLine);
  for (JournalEntry& entry : entries) {
    entry.date = "12-22-2026";
    entry.time = "14:05:09";
    bytes += encodeEntry(entry);
  }

  JournalEntries read = decodeJournal(bytes);

  EXPECT_TRUE(read.isJournal);
  EXPECT_FALSE(read.cutAtEnd);
  EXPECT_EQ(bytes.size(), read.wholeBytes);
  ASSERT_EQ(entries.size(), read.entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    expectSameEntry(entries[i], read.entries[i]);
  }
  // The whole tournament holds the card's slot and the name after the tables.
  ASSERT_EQ(2u, entries[2].slots.size());
  EXPECT_EQ(3, entries[2].slots[0].slot);
  EXPECT_EQ(11, entries[2].slots[1].slot);
}

// A retrieve's entry, composed from the tables, is the entry of the whole
// tournament byte for byte: after what the journal already holds, with the
// slot after the tables, blank slots left out and element 0 of the holes
// counting as a field that makes a slot not blank.
TEST(JournalEntryTest, TheTournamentFromTheTablesIsItsEntry) {
  State awkward = awkwardTournament();
  State empty;
  makeTournament(empty, "EMPTY", "COURSE", 0);
  State large;
  makeTournament(large, "CUP", "COURSE", 2000);
  for (int s = 1; s <= 2000; s += 3) scoreSpringOpenCard(large, s, s % 3);
  large.players.handicap[7] = 12.5f;
  large.players.holeScore[8][0] = 1;  // nothing else in the slot
  large.tournament.lastSlot = 2000;
  struct Case {
    const char* what;
    const State& state;
    const char* fileName;
  } cases[] = {{"awkward", awkward, "DAY 1"}, {"empty", empty, ""}, {"large", large, "B20"}};
  for (const Case& c : cases) {
    JournalEntry entry = tournamentEntry(c.state, c.fileName);
    entry.date = "12-22-2026";
    entry.time = "14:05:09";
    std::string before = "what the journal holds\n";
    std::string bytes = before;
    appendTournamentEntry(bytes, c.state, c.fileName, entry.date, entry.time);
    EXPECT_EQ(before + encodeEntry(entry), bytes) << c.what;
  }
  EXPECT_EQ(8, tournamentEntry(large, "").slots[3].slot);
}

TEST(JournalEntryTest, ACardEntryReadsAsItIsWritten) {
  State state;
  setUpSpringOpen(state);
  JournalEntry entry = cardEntry(state, 2);
  entry.date = "12-22-2026";
  entry.time = "14:05:09";
  EXPECT_EQ(
      "CARD 94 679a7c7f\n"
      "10:12-22-2026 8:14:05:09 5 2 2 8:BOB KING 1 5 5 4 8 5 4 3 4 6 5 4 3 6 4 5 3 6 5 44 41 85 11 "
      "74\n",
      encodeEntry(entry));
}

// Each number is the shortest text that reads back as the same float, in
// fixed or scientific form, whichever is shorter (fixed on a tie).
TEST(JournalEntryTest, NumbersAreTheirShortestExactText) {
  State state;
  setUpSpringOpen(state);
  const float holes[18] = {0,    16,   -5,    -0.0f, 99999, 100000, 123456, 1000000, 1e7f,
                           2.5f, 0.1f, 1e-8f, -2.5f, 12,    3,      4,      5,       6};
  for (int h = 1; h <= 18; ++h) state.players.holeScore[2][h] = holes[h - 1];
  std::string bytes = encodeEntry(cardEntry(state, 2));
  EXPECT_NE(std::string::npos,
            bytes.find(" 0 16 -5 -0 99999 1e+05 123456 1e+06 1e+07 2.5 0.1 1e-08 -2.5 12 3 4 5 6 "))
      << bytes;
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

  std::size_t cost = encodeEntry(cardEntry(small, 5)).size();
  EXPECT_EQ(cost, encodeEntry(cardEntry(large, 5)).size());
  EXPECT_LT(cost, 150u);  // the record of this card in a file is 113 bytes
}

TEST(JournalEntryTest, ACutOrDamagedEntryEndsTheReading) {
  State state;
  setUpSpringOpen(state);
  std::string first = encodeEntry(setupEntry(state));
  std::string second = encodeEntry(cardEntry(state, 1));
  std::string third = encodeEntry(cardEntry(state, 2));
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
