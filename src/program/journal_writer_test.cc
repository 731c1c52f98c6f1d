#include "program/journal_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "model/card.h"
#include "program/journal_entry.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

using Kind = JournalEntryKind;
using Lines = std::vector<std::string>;

// The keys of one card at score entry: name, class, the first confirmation,
// the 18 scores, the second confirmation.
Lines cardKeys(const std::string& name, const std::string& scores) {
  Lines keys = {name, "1", "Y"};
  for (char c : scores) keys.push_back(std::string(1, c));
  keys.push_back("Y");
  return keys;
}

Lines concatKeys(std::initializer_list<Lines> parts) {
  Lines keys;
  for (const Lines& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

std::vector<Kind> kindsIn(const std::string& journal) {
  std::vector<Kind> kinds;
  for (const JournalEntry& entry : decodeJournal(journal).entries) kinds.push_back(entry.kind);
  return kinds;
}

TEST(JournalWriterTest, TheRunsFirstSetupOrRetrieveStartsAJournal) {
  Lines setup = springOpenSetupKeys();
  Lines card = concatKeys({{"3", "1"}, cardKeys("ANN", "555555555555555555"), {"END"}});
  struct Case {
    const char* what;
    Lines keys;
    std::vector<Kind> kinds;  // of the current journal
  } cases[] = {
      {"setup twice", concatKeys({setup, setup}), {Kind::kSetup, Kind::kSetup}},
      {"a day",
       concatKeys({setup, card, {"4", "DAY1", "5", "SPRING"}}),
       {Kind::kSetup, Kind::kCard, Kind::kSave, Kind::kTournament}},
      {"retrieve first", concatKeys({{"5", "SPRING"}, setup}), {Kind::kTournament, Kind::kSetup}},
      {"a failed retrieve first",
       concatKeys({{"5", "NOSUCH", ""}, setup, {"5", "SPRING"}}),
       {Kind::kSetup, Kind::kTournament}},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    session.files.files["SPRING"] = springOpenFile();
    session.journal.journals = {"AN EARLIER RUN'S JOURNAL"};
    session.keyboard.type(c.keys);
    session.run();

    ASSERT_EQ(2u, session.journal.journals.size()) << c.what;
    EXPECT_EQ("AN EARLIER RUN'S JOURNAL", session.journal.journals[1]) << c.what;
    EXPECT_EQ(c.kinds, kindsIn(session.journal.journals[0])) << c.what;
  }
}

TEST(JournalWriterTest, NothingIsWrittenBeforeTheFirstTournament) {
  ScriptedSession session;
  session.keyboard.type({"3", "", "4", "", "1", "", "6", "0,0", "", "9", ""});
  session.run();
  EXPECT_TRUE(session.journal.journals.empty());
}

// No room for the journal from the start: the error in one line after the
// setup, after each card and after the save; the cards stay in memory and
// the save writes them; once there is room again the journal is started
// with the whole tournament.
TEST(JournalWriterTest, AJournalThatCannotBeWrittenIsSaidAtEveryEntry) {
  const std::string notWritten = "THE CARD JOURNAL CANNOT BE WRITTEN: Disk full";
  ScriptedSession session;
  session.journal.failWrites(ENOSPC);
  session.keyboard.type(springOpenKeys());
  session.keyboard.type({"4", "DAY1"});
  session.run();

  Lines lines = session.allScreenLines();
  // The setup, the three cards and the save.
  EXPECT_EQ(5, std::count(lines.begin(), lines.end(), notWritten));
  auto lastPar = std::find(lines.begin(), lines.end(), " 18   5");
  ASSERT_LE(2, lines.end() - lastPar);
  EXPECT_EQ(notWritten, *(lastPar + 1));
  for (auto at = lines.begin(); at != lines.end(); ++at) {
    if (at->starts_with(std::string(49, ' ') + "HANDICAP")) {
      ASSERT_NE(lines.end(), at + 1);
      EXPECT_EQ(notWritten, *(at + 1)) << "after " << *at;
    }
  }
  EXPECT_EQ(springOpenFile(), session.files.files["DAY1"]);
  EXPECT_TRUE(session.journal.journals.empty());

  session.journal.failWrites(0);
  session.keyboard.type({"4", "DAY2"});
  session.run();
  lines = session.allScreenLines();
  EXPECT_EQ(5, std::count(lines.begin(), lines.end(), notWritten));
  ASSERT_EQ(1u, session.journal.journals.size());
  EXPECT_EQ((std::vector<Kind>{Kind::kTournament, Kind::kSave}),
            kindsIn(session.journal.journals[0]));
  // The whole tournament first, with the three cards and every slot that
  // was shown.
  JournalEntry whole = decodeJournal(session.journal.journals[0]).entries.at(0);
  EXPECT_EQ("SPRING OPEN", whole.settings.tournamentTitle);
  Lines names;
  for (const JournalSlot& slot : whole.slots) names.push_back(slot.playerName);
  EXPECT_EQ((Lines{"ANN LEE", "BOB KING", "", "CARL DIX", "END", "FINAL"}), names);  // slot 3 shown
}

// A card that could not be appended: the error after its result, entry goes
// on, and the next entry brings the journal up to date.
TEST(JournalWriterTest, AnEntryThatCouldNotBeAppendedIsMadeGoodByTheNext) {
  ScriptedSession session;
  session.keyboard.type(springOpenSetupKeys());
  session.run();
  session.journal.failNextWrite(ENOSPC);
  session.keyboard.type(concatKeys({{"3", "1"},
                                    cardKeys("ANN", "555555555555555555"),
                                    cardKeys("BOB", "666666666666666666"),
                                    {"END"}}));
  session.run();

  Lines entry = session.allScreenLines();
  auto result = std::find_if(entry.begin(), entry.end(), [](const std::string& line) {
    return line.starts_with(std::string(49, ' ') + "HANDICAP");
  });
  ASSERT_LE(3, entry.end() - result);
  EXPECT_EQ((Lines{"THE CARD JOURNAL CANNOT BE WRITTEN: Disk full", "PLAYER #  2 IS "}),
            Lines(result + 1, result + 3));
  EXPECT_EQ(1, std::count_if(entry.begin(), entry.end(), [](const std::string& line) {
              return line.starts_with("THE CARD JOURNAL");
            }));

  ASSERT_EQ(1u, session.journal.journals.size());
  EXPECT_EQ((std::vector<Kind>{Kind::kSetup, Kind::kTournament, Kind::kCard}),
            kindsIn(session.journal.journals[0]));
  // The tournament as it stood at BOB's card, ANN's card in it; then BOB's.
  std::vector<JournalEntry> entries = decodeJournal(session.journal.journals[0]).entries;
  Lines names;
  for (const JournalSlot& slot : entries.at(1).slots) names.push_back(slot.playerName);
  EXPECT_EQ((Lines{"ANN", "BOB"}), names);
  EXPECT_EQ(2, entries.at(2).slots.at(0).slot);
  EXPECT_EQ("BOB", entries.at(2).slots.at(0).playerName);
}

// The journal removed in the middle of the day: the next card starts a new
// journal with the whole tournament, says so once, and entry goes on.
TEST(JournalWriterTest, AJournalGoneIsStartedAgainWithTheWholeTournament) {
  ScriptedSession session;
  session.journal.journals = {"AN EARLIER RUN'S JOURNAL"};
  session.keyboard.type(springOpenSetupKeys());
  session.keyboard.type(concatKeys({{"3", "1"}, cardKeys("ANN", "555555555555555555"), {"END"}}));
  session.run();
  session.journal.removeCurrent();
  session.keyboard.type(concatKeys({{"3", "2"},
                                    cardKeys("BOB", "666666666666666666"),
                                    cardKeys("CAL", "444444444444444444"),
                                    {"END"}}));
  session.run();

  Lines entry = session.allScreenLines();
  const std::string again = "THE CARD JOURNAL WAS GONE: A NEW ONE HOLDS THE WHOLE TOURNAMENT";
  EXPECT_EQ(1, std::count(entry.begin(), entry.end(), again));
  auto said = std::find(entry.begin(), entry.end(), again);
  ASSERT_NE(entry.begin(), said);
  EXPECT_TRUE((said - 1)->starts_with(std::string(49, ' ') + "HANDICAP")) << *(said - 1);
  EXPECT_EQ("PLAYER #  3 IS ", *(said + 1));

  // The earlier run's journal is kept; the new one holds every card.
  ASSERT_EQ(2u, session.journal.journals.size());
  EXPECT_EQ("AN EARLIER RUN'S JOURNAL", session.journal.journals[1]);
  EXPECT_EQ((std::vector<Kind>{Kind::kTournament, Kind::kCard, Kind::kCard}),
            kindsIn(session.journal.journals[0]));
  std::vector<JournalEntry> entries = decodeJournal(session.journal.journals[0]).entries;
  Lines cards;
  for (const JournalSlot& slot : entries.at(0).slots) {
    if (holdsCard(slot)) cards.push_back(slot.playerName);
  }
  EXPECT_EQ((Lines{"ANN", "BOB"}), cards);
  EXPECT_EQ("CAL", entries.at(2).slots.at(0).playerName);
}

// Earlier journals beyond the nine kept go only when every card in them is
// in a save that is still there.
TEST(JournalWriterTest, AnEarlierJournalWithUnsavedCardsIsKept) {
  ScriptedSession session;
  std::string unsaved = springOpenJournal();
  session.journal.journals = {"CALLAWAY JOURNAL 1\n"};
  for (int n = 1; n <= 9; ++n) session.journal.journals.push_back(n == 9 ? unsaved : "OLD");
  session.keyboard.type(springOpenSetupKeys());
  session.run();

  // The oldest that may go went (the last "OLD"); the unsaved one stays
  // last, behind the journal that was current.
  ASSERT_EQ(10u, session.journal.journals.size());
  EXPECT_EQ("CALLAWAY JOURNAL 1\n", session.journal.journals[1]);
  EXPECT_EQ(unsaved, session.journal.journals.back());
  EXPECT_EQ(7, std::count(session.journal.journals.begin(), session.journal.journals.end(), "OLD"));
}

}  // namespace
