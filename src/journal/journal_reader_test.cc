#include "journal/journal_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/text_file.h"
#include "program/journal_entry.h"
#include "storage/tournament_file.h"
#include "testing/scripted_session.h"
#include "testing/state_checks.h"
#include "testing/tournament_fixture.h"

namespace {

// The bytes of the entry of `change` in `state`.
std::string entryBytes(const State& state, const JournalChange& change) {
  std::string bytes;
  appendJournalEntry(bytes, state, change, "12-22-2026", "14:05:09");
  return bytes;
}

// The bytes a save of `state` writes.
std::string savedBytes(const State& state) {
  TextFileWriter writer;
  writeTournament(writer.device(), state.tournament, state.players);
  writer.device().flush();
  return writer.bytes();
}

TEST(JournalReaderTest, RecoversTheDayAsASaveWritesIt) {
  ScriptedSession session;
  session.keyboard.type(springOpenKeys());
  session.keyboard.type({"4", "DAY1"});
  session.clock.time = {2026, 12, 22, 14, 2, 11};
  session.run();
  ASSERT_EQ(1u, session.journal.journals.size());

  JournalRecovery recovery;
  ASSERT_TRUE(replayJournal(session.journal.journals[0], recovery));

  EXPECT_EQ(springOpenFile(), savedBytes(recovery.state));
  EXPECT_EQ(session.files.files["DAY1"], savedBytes(recovery.state));
  EXPECT_EQ(3, recovery.cards);
  EXPECT_TRUE(recovery.hasLastCard);
  EXPECT_EQ(4, recovery.lastCardPlayer);
  EXPECT_EQ("12-22-2026", recovery.lastCardDate);
  EXPECT_EQ("14:02:11", recovery.lastCardTime);
  EXPECT_EQ(5u, recovery.entries);  // setup, three cards, the save
  EXPECT_FALSE(recovery.cutAtEnd);
  EXPECT_EQ(session.journal.journals[0].size(), recovery.wholeBytes);
  // Everything a save keeps, and the "FINAL" the save named, as in memory;
  // the current slot, its END mark and the last class label are not kept.
  State expected = session.program.state;
  expected.slot = 0;
  expected.players.playerName[5].clear();
  expected.players.playerNumber[3] = 0;
  expected.players.playerNumber[5] = 0;
  expected.players.cappedScore = recovery.state.players.cappedScore;
  expectSameState(expected, recovery.state);
}

// Given a piece at a time, of any size, the journal gives what it gives
// whole; bytes that no entry begins with (a hole of zeros left by a crash,
// say) end the reading at once, the pieces after them unread.
TEST(JournalReaderTest, AJournalReadInPiecesGivesWhatItGivesWhole) {
  ScriptedSession session;
  session.keyboard.type(springOpenKeys());
  session.keyboard.type({"4", "DAY1"});
  session.run();
  const std::string journal = session.journal.journals.at(0);
  JournalRecovery whole;
  ASSERT_TRUE(replayJournal(journal, whole));
  struct Case {
    std::string bytes;
    std::size_t piece;
    bool cut;        // the last entry was left out
    bool readToEnd;  // every piece was taken
  } cases[] = {
      {journal, 1, false, true},
      {journal, 7, false, true},
      {journal, 4096, false, true},
      {journal + std::string(100000, '\0'), 1000, true, false},
      {journal + std::string(30, '\0'), 1000, true, true},
      {journal + "CARD 12", 5, true, true},
  };
  for (const Case& c : cases) {
    std::string shown = std::to_string(c.bytes.size()) + " bytes by " + std::to_string(c.piece);
    JournalReplay replay;
    bool taken = true;
    for (std::size_t at = 0; at < c.bytes.size() && taken; at += c.piece) {
      taken = replay.take(std::string_view(c.bytes).substr(at, c.piece));
      if (!taken) {
        EXPECT_LT(at + c.piece, c.bytes.size()) << shown;
      }
    }
    EXPECT_EQ(c.readToEnd, taken) << shown;
    JournalRecovery recovery;
    ASSERT_TRUE(replay.finish(recovery)) << shown;
    EXPECT_EQ(savedBytes(whole.state), savedBytes(recovery.state)) << shown;
    expectSameState(whole.state, recovery.state);
    EXPECT_EQ(whole.entries, recovery.entries) << shown;
    EXPECT_EQ(whole.wholeBytes, recovery.wholeBytes) << shown;
    EXPECT_EQ(whole.lastCardTime, recovery.lastCardTime) << shown;
    EXPECT_EQ(c.cut, recovery.cutAtEnd) << shown;
  }
  // Not a journal: known from its first bytes.
  JournalReplay other;
  EXPECT_FALSE(other.take("CALLAWAY TOURNAMENT\n"));
  JournalRecovery recovery;
  EXPECT_FALSE(other.finish(recovery));
}

// Cut anywhere, the journal gives the tournament as a save after its last
// whole entry would have written it.
TEST(JournalReaderTest, ACutJournalRecoversEverythingBeforeItsLastWholeEntry) {
  ScriptedSession session;
  session.keyboard.type(springOpenKeys());
  session.run();
  const std::string journal = session.journal.journals.at(0);
  JournalEntries entries = decodeJournal(journal);
  ASSERT_EQ(4u, entries.entries.size());  // setup and three cards

  // The tournament after each entry, as setup and score entry left it.
  std::vector<std::string> expected;
  State state;
  makeTournament(state, "SPRING OPEN", "RIVERSIDE", 8);
  expected.push_back(savedBytes(state));
  const int slots[] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) {
    scoreSpringOpenCard(state, slots[i], i);
    state.tournament.lastSlot = static_cast<float>(slots[i]);
    expected.push_back(savedBytes(state));
  }

  for (std::size_t cut = 0; cut <= journal.size(); ++cut) {
    JournalRecovery recovery;
    bool isJournal = replayJournal(std::string_view(journal).substr(0, cut), recovery);
    if (cut < kJournalFirstLine.size()) {
      EXPECT_FALSE(isJournal) << cut;
      continue;
    }
    ASSERT_TRUE(isJournal) << cut;
    std::size_t whole = 0;
    while (whole < entries.entryEnds.size() && entries.entryEnds[whole] <= cut) ++whole;
    EXPECT_EQ(whole, recovery.entries) << cut;
    if (whole == 0) {
      EXPECT_FALSE(recovery.state.players.exists()) << cut;
      continue;
    }
    EXPECT_EQ(expected[whole - 1], savedBytes(recovery.state)) << cut;
    EXPECT_EQ(static_cast<int>(whole) - 1, recovery.cards) << cut;
    EXPECT_EQ(whole > 1, recovery.hasLastCard) << cut;
  }
}

TEST(JournalReaderTest, ARetrieveReplacesTheWholeTournament) {
  ScriptedSession session;
  session.files.files["SPRING"] = springOpenFile();
  session.keyboard.type({"2", "OTHER", "200", "COURSE", "72", "4", "4", "3", "5", "4", "4", "3",
                         "4", "5",     "4",   "4",      "3",  "5", "4", "4", "3", "4", "5"});
  session.keyboard.type({"3", "7", "ZED", "1", "Y", "5", "5", "5", "5", "5", "5", "5",  "5",
                         "5", "5", "5",   "5", "5", "5", "5", "5", "5", "5", "Y", "END"});
  session.keyboard.type({"5", "SPRING", "4", "AGAIN"});
  session.run();

  JournalRecovery recovery;
  ASSERT_TRUE(replayJournal(session.journal.journals.at(0), recovery));
  EXPECT_EQ(springOpenFile(), session.files.files["AGAIN"]);
  EXPECT_EQ(springOpenFile(), savedBytes(recovery.state));
  EXPECT_EQ(250, recovery.state.players.slotLimit);  // as setup made them
  EXPECT_EQ(3, recovery.cards);
  EXPECT_EQ(7, recovery.lastCardPlayer);  // no card was typed after the retrieve
}

TEST(JournalReaderTest, EntriesThatDoNotFitTheTournamentAreDamage) {
  State state;
  setUpSpringOpen(state);  // slots 0 to 10
  State wide;
  makeTournament(wide, "SPRING OPEN", "RIVERSIDE", 9);  // slots 0 to 11
  scoreSpringOpenCard(wide, 11, 0);
  State narrow;
  makeTournament(narrow, "SPRING OPEN", "RIVERSIDE", 3);  // slots 0 to 5
  std::string setup = entryBytes(state, JournalChange::setup());
  std::string card = entryBytes(state, JournalChange::card(4));
  std::string beyond = entryBytes(wide, JournalChange::card(11));
  std::string shrinking = entryBytes(narrow, JournalChange::setup());
  std::string save = entryBytes(state, JournalChange::save("X"));
  struct Case {
    const char* what;
    std::vector<std::string> entries;
    std::size_t applied;
  } cases[] = {
      {"a card before any setup", {card, setup}, 0},
      {"a save before any setup", {save, setup}, 0},
      {"a card beyond the tables", {setup, beyond, card}, 1},
      {"tables that shrink", {setup, shrinking, card}, 1},
  };
  for (const Case& c : cases) {
    std::string bytes(kJournalFirstLine);
    for (const std::string& entry : c.entries) bytes += entry;
    JournalRecovery recovery;
    ASSERT_TRUE(replayJournal(bytes, recovery)) << c.what;
    EXPECT_EQ(c.applied, recovery.entries) << c.what;
    EXPECT_TRUE(recovery.cutAtEnd) << c.what;
    EXPECT_EQ(c.applied > 0, recovery.state.players.exists()) << c.what;
    EXPECT_EQ(0, recovery.cards) << c.what;
  }
}

// The program's own journal holds only typed texts; a damaged or planted one
// must not send escape sequences to the terminal through what recover shows,
// nor put control characters in the file it writes.
TEST(JournalReaderTest, ControlCharactersInAJournalsTextsComeBackAsQuestionMarks) {
  State state;
  setUpSpringOpen(state);
  state.tournament.tournamentTitle =
      "\x1b]0;OWNED\x07"
      "CUP";
  state.tournament.courseName = "RIVER\x1b[2JSIDE";
  state.players.playerName[4] = "CARL\x1b]52;c;eA==\x07 DIX";
  state.players.playerName[2] = "BO\x7f\rB";
  struct Case {
    const char* what;
    std::vector<JournalChange> entries;
  } cases[] = {
      {"a setup and a card", {JournalChange::setup(), JournalChange::card(4)}},
      {"a retrieve's whole tournament", {JournalChange::tournament("DAY1")}},
  };
  for (const Case& c : cases) {
    std::string bytes(kJournalFirstLine);
    for (const JournalChange& entry : c.entries) bytes += entryBytes(state, entry);
    JournalRecovery recovery;
    ASSERT_TRUE(replayJournal(bytes, recovery)) << c.what;
    EXPECT_EQ(c.entries.size(), recovery.entries) << c.what;
    EXPECT_EQ("?]0;OWNED?CUP", recovery.state.tournament.tournamentTitle) << c.what;
    EXPECT_EQ("RIVER?[2JSIDE", recovery.state.tournament.courseName) << c.what;
    EXPECT_EQ("CARL?]52;c;eA==? DIX", recovery.state.players.playerName[4]) << c.what;
  }
  JournalRecovery recovery;
  ASSERT_TRUE(replayJournal(
      std::string(kJournalFirstLine) + entryBytes(state, JournalChange::tournament("")), recovery));
  EXPECT_EQ("BO??B", recovery.state.players.playerName[2]);
}

TEST(JournalReaderTest, BytesThatAreNotAJournalRecoverNothing) {
  JournalRecovery recovery;
  recovery.cards = 5;
  EXPECT_FALSE(replayJournal(springOpenFile(), recovery));
  EXPECT_EQ(0, recovery.cards);
  EXPECT_FALSE(recovery.state.players.exists());
}

}  // namespace
