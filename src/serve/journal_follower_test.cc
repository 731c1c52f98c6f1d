#include "serve/journal_follower.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/posix_journal.h"
#include "program/journal_entry.h"
#include "testing/fake_devices.h"
#include "testing/tournament_fixture.h"

namespace {

// A directory of its own for the journal, removed at the end.
class JournalFollowerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "callaway-follow-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
    directory_ = pattern;
    path_ = directory_ + "/.callaway.journal";
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  // Writes `bytes` in place of the journal, as a new run does: a new file
  // renamed over the name.
  void replace(const std::string& bytes) {
    std::string fresh = path_ + ".new";
    std::ofstream(fresh, std::ios::binary) << bytes;
    ASSERT_EQ(0, std::rename(fresh.c_str(), path_.c_str()));
  }
  // Appends to the journal, as the program does.
  void append(const std::string& bytes) {
    std::ofstream(path_, std::ios::binary | std::ios::app) << bytes;
  }

  std::string directory_;
  std::string path_;
};

TEST_F(JournalFollowerTest, ReadsTheJournalOnlyWhenItChangedAndNeverACutEntry) {
  const std::string journal = springOpenJournal();
  JournalEntries entries = decodeJournal(journal);
  ASSERT_EQ(4u, entries.entryEnds.size());
  const std::size_t twoCards = entries.entryEnds[2];

  PosixJournal journals(directory_);
  JournalFollower follower(journals);
  // No journal yet: nothing to show, and nothing new until one comes.
  std::optional<JournalReading> reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  EXPECT_FALSE(reading->found);
  EXPECT_FALSE(follower.look().has_value());

  replace(journal.substr(0, twoCards));
  reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  ASSERT_TRUE(reading->found);
  EXPECT_EQ(2, reading->recovery.cards);
  EXPECT_FALSE(follower.look().has_value());

  // The next entry half written: the same two cards until it is whole.
  std::size_t half = twoCards + (journal.size() - twoCards) / 2;
  append(journal.substr(twoCards, half - twoCards));
  reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  EXPECT_EQ(2, reading->recovery.cards);
  EXPECT_TRUE(reading->recovery.cutAtEnd);
  append(journal.substr(half));
  reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  EXPECT_EQ(3, reading->recovery.cards);
  EXPECT_FALSE(reading->recovery.cutAtEnd);
  EXPECT_EQ(4, reading->recovery.lastCardPlayer);

  // A new run's journal replaces it (here one with the setup alone).
  replace(journal.substr(0, entries.entryEnds[0]));
  reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  EXPECT_EQ(0, reading->recovery.cards);
  EXPECT_EQ("SPRING OPEN", reading->recovery.state.tournament.tournamentTitle);

  // Gone again, or something that is not a journal: nothing to show.
  ASSERT_EQ(0, std::remove(path_.c_str()));
  reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  EXPECT_FALSE(reading->found);
  replace("SOMETHING ELSE\n");
  reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  EXPECT_FALSE(reading->found);
}

TEST_F(JournalFollowerTest, AFifoInTheJournalsPlaceIsNoJournalAndNoHang) {
  ASSERT_EQ(0, ::mkfifo(path_.c_str(), 0600));
  PosixJournal journals(directory_);
  JournalFollower follower(journals);
  std::optional<JournalReading> reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  EXPECT_FALSE(reading->found);
  EXPECT_EQ("Path/File access error", reading->error.text());
}

// Read a piece at a time, the journal gives what it gives whole, and a
// journal that cannot be read is its error, shown until it can be read.
TEST(JournalFollowerPiecesTest, ReadsInPiecesAndTellsAReadError) {
  FakeJournal journals;
  journals.journals.push_back(springOpenJournal());
  journals.pieceSize = 7;
  journals.changedAt = {2026, 12, 24, 9, 30, 0};
  JournalFollower follower(journals);
  std::optional<JournalReading> reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  ASSERT_TRUE(reading->found);
  EXPECT_TRUE(reading->error.isOk());
  EXPECT_EQ(3, reading->recovery.cards);
  EXPECT_EQ(30, reading->changed.minute);

  journals.failReads(EIO);
  journals.journals[0] += "X";  // a change, so that it reads again
  reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  EXPECT_FALSE(reading->found);
  EXPECT_EQ("Device I/O error", reading->error.text());
  journals.failReads(0);
  journals.journals[0].pop_back();
  reading = follower.look();
  ASSERT_TRUE(reading.has_value());
  EXPECT_TRUE(reading->found);
  EXPECT_TRUE(reading->error.isOk());
}

}  // namespace
