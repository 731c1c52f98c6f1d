#include "platform/posix_journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "testing/work_directory.h"

namespace {

namespace fs = std::filesystem;

// Each test in a new directory of its own.
class PosixJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(work_.path().empty());
    directory_ = work_.path();
  }

  std::set<std::string> names() const {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      found.insert(entry.path().filename().string());
    }
    return found;
  }
  std::string read(PosixJournal& journal, int n) {
    std::string bytes;
    IoStatus status = journal.read(n, bytes);
    return status.isOk() ? bytes : "(" + status.text() + ")";
  }

  WorkDirectory work_;
  std::string directory_;
};

TEST_F(PosixJournalTest, EntriesAreAppendedToTheJournalStarted) {
  PosixJournal journal(directory_);
  EXPECT_EQ("(File not found)", read(journal, 0));
  ASSERT_TRUE(journal.start("FIRST\n").isOk());
  ASSERT_TRUE(journal.append("SECOND\n").isOk());
  ASSERT_TRUE(journal.append("THIRD\n").isOk());

  EXPECT_EQ("FIRST\nSECOND\nTHIRD\n", read(journal, 0));
  EXPECT_EQ("(File not found)", read(journal, 1));
  EXPECT_EQ((std::set<std::string>{".callaway.journal"}), names());
  // Another object reads the same journal, as `callaway recover` does.
  PosixJournal reader(directory_);
  EXPECT_EQ("FIRST\nSECOND\nTHIRD\n", read(reader, 0));
}

TEST_F(PosixJournalTest, EachStartKeepsTheEarlierJournalsUpToNine) {
  PosixJournal journal(directory_);
  for (int run = 1; run <= 12; ++run) {
    ASSERT_TRUE(journal.start("RUN " + std::to_string(run)).isOk()) << run;
  }
  ASSERT_TRUE(journal.append(" GOES ON").isOk());

  EXPECT_EQ("RUN 12 GOES ON", read(journal, 0));
  for (int n = 1; n <= kEarlierJournals; ++n) {
    EXPECT_EQ("RUN " + std::to_string(12 - n), read(journal, n)) << n;
  }
  EXPECT_EQ("(File not found)", read(journal, kEarlierJournals + 1));
  std::set<std::string> expected = {".callaway.journal"};
  for (int n = 1; n <= kEarlierJournals; ++n)
    expected.insert(".callaway.journal." + std::to_string(n));
  EXPECT_EQ(expected, names());  // no temporary file left
}

// A reader holding the journal open sees the name lead to another file when
// a new run starts, while its own file keeps what it held.
TEST_F(PosixJournalTest, ANewJournalIsANewFileUnderTheName) {
  PosixJournal journal(directory_);
  ASSERT_TRUE(journal.start("RUN 1\n").isOk());
  const std::string name = journal.pathOf(0);
  std::ifstream open(name, std::ios::binary);
  struct stat before;
  ASSERT_EQ(0, ::stat(name.c_str(), &before));

  ASSERT_TRUE(journal.start("RUN 2\n").isOk());
  struct stat after;
  ASSERT_EQ(0, ::stat(name.c_str(), &after));
  EXPECT_NE(before.st_ino, after.st_ino);
  std::string held((std::istreambuf_iterator<char>(open)), std::istreambuf_iterator<char>());
  EXPECT_EQ("RUN 1\n", held);
  EXPECT_EQ("RUN 1\n", read(journal, 1));
}

TEST_F(PosixJournalTest, AStartThatFailsKeepsTheCurrentJournal) {
  PosixJournal journal(directory_);
  ASSERT_TRUE(journal.start("RUN 1\n").isOk());
  PosixJournal missing(directory_ + "/no/such/directory");
  EXPECT_EQ("Path not found", missing.start("X").text());
  EXPECT_EQ("Path not found", missing.append("X").text());
  // A leftover of a run that died while starting is replaced, not followed.
  fs::create_symlink(directory_ + "/TARGET", journal.pathOf(0) + ".new");
  ASSERT_TRUE(journal.start("RUN 2\n").isOk());
  EXPECT_FALSE(fs::exists(directory_ + "/TARGET"));
  EXPECT_EQ("RUN 2\n", read(journal, 0));
  EXPECT_EQ("RUN 1\n", read(journal, 1));
}

// A write the file system stops short (here at the file size limit) leaves
// no part of the entry behind for the next one to follow.
TEST_F(PosixJournalTest, AnAppendThatFailsIsCutBack) {
  PosixJournal journal(directory_);
  ASSERT_TRUE(journal.start("RUN 1\n").isOk());
  struct rlimit saved;
  ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction previous {};
  ASSERT_EQ(0, ::sigaction(SIGXFSZ, &ignore, &previous));
  struct rlimit small = saved;
  small.rlim_cur = 10;
  ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));

  IoStatus status = journal.append(std::string(100, 'x'));

  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);
  EXPECT_FALSE(status.isOk());
  EXPECT_EQ("RUN 1\n", read(journal, 0));
  ASSERT_TRUE(journal.append("CARD\n").isOk());
  EXPECT_EQ("RUN 1\nCARD\n", read(journal, 0));
}

}  // namespace
