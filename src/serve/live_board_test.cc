#include "serve/live_board.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/posix_journal.h"
#include "serve/stop_switch.h"

namespace {

class LiveBoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "callaway-board-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
    directory_ = pattern;
    path_ = directory_ + "/.callaway.journal";
    journals_ = std::make_unique<PosixJournal>(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }

  std::string directory_;
  std::string path_;
  std::unique_ptr<PosixJournal> journals_;
};

TEST_F(LiveBoardTest, BuildsAgainOnlyWhenTheJournalChangedAndVersionsFollowTheBytes) {
  int builds = 0;
  std::string shown = "waiting";
  LiveBoard board(JournalFollower(*journals_), [&](const JournalReading& reading) {
    ++builds;
    LivePages pages;
    pages.page = reading.found ? shown : "waiting";
    pages.tv = "tv " + pages.page;
    return pages;
  });
  std::shared_ptr<const LivePages> first = board.current();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(1, builds);
  EXPECT_EQ("waiting", first->page);
  EXPECT_EQ(pagesVersion(*first), first->version);
  EXPECT_EQ(16u, first->version.size());

  board.refresh();
  EXPECT_EQ(1, builds);  // nothing changed: nothing built

  // A change of the file that gives the same pages keeps the same pages.
  std::ofstream(path_) << "not a journal\n";
  board.refresh();
  EXPECT_EQ(2, builds);
  EXPECT_EQ(first, board.current());

  // Page and television as one text would collide: "x" + "yz" and "xy" + "z".
  const LivePages a{std::string("x"), "", std::string("yz"), "", ""};
  const LivePages b{std::string("xy"), "", std::string("z"), "", ""};
  EXPECT_NE(pagesVersion(a), pagesVersion(b));
  EXPECT_EQ(pagesVersion(a), pagesVersion(a));
}

// Another change (the terms of the prizes) builds the pages again from the
// journal's last reading, though the journal did not change.
TEST_F(LiveBoardTest, AnotherChangeBuildsAgainFromTheLastReading) {
  std::ofstream(path_) << "not a journal\n";
  int builds = 0;
  bool other = false;
  std::string terms = "none";
  LiveBoard board(
      JournalFollower(*journals_),
      [&](const JournalReading& reading) {
        ++builds;
        LivePages pages;
        pages.page = std::string(reading.error.isOk() ? "read" : "unread") + " " + terms;
        return pages;
      },
      [&] {
        bool was = other;
        other = false;
        return was;
      });
  EXPECT_EQ(1, builds);
  std::string before = board.current()->page;
  board.refresh();
  EXPECT_EQ(1, builds);  // nothing changed
  other = true;
  terms = "PRIZES";
  board.refresh();
  EXPECT_EQ(2, builds);
  // The reading is the one the journal gave, kept from the first look.
  EXPECT_EQ(before.substr(0, before.find(' ')) + " PRIZES", board.current()->page);
  board.refresh();
  EXPECT_EQ(2, builds);  // the change was taken once
}

TEST_F(LiveBoardTest, FollowEndsWhenTheSwitchIsPulled) {
  LiveBoard board(JournalFollower(*journals_), [](const JournalReading&) { return LivePages(); });
  StopSwitch stop;
  stop.pull();
  // Returns at once: the switch was pulled before the first wait.
  board.follow(std::chrono::hours(1), stop.fd());
  EXPECT_TRUE(stop.pulled());
}

}  // namespace
