#include "platform/posix_journal.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "testing/work_directory.h"

namespace {

namespace fs = std::filesystem;

// Every earlier journal may go; and only those that do not begin with KEEP.
const JournalMayGo kAnyMayGo = [](std::string_view) { return true; };
const JournalMayGo kKeepMayNotGo = [](std::string_view bytes) {
  return !bytes.starts_with("KEEP");
};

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
  ASSERT_TRUE(journal.start("FIRST\n", kAnyMayGo).isOk());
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
    ASSERT_TRUE(journal.start("RUN " + std::to_string(run), kAnyMayGo).isOk()) << run;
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

// A journal that may not go (its cards are in no save) is kept however many
// runs follow; the others make room for it, and only they go.
TEST_F(PosixJournalTest, AJournalThatMayNotGoIsKeptHoweverManyRunsFollow) {
  struct Case {
    const char* what;
    std::set<int> kept;  // the runs whose journal may not go
    int runs;
    std::set<std::string> earlier;  // the earlier journals after the runs
  } cases[] = {
      {"one early run kept",
       {2},
       15,
       {"KEEP 2", "RUN 7", "RUN 8", "RUN 9", "RUN 10", "RUN 11", "RUN 12", "RUN 13", "RUN 14"}},
      {"every run kept",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
       13,
       {"KEEP 1", "KEEP 2", "KEEP 3", "KEEP 4", "KEEP 5", "KEEP 6", "KEEP 7", "KEEP 8", "KEEP 9",
        "KEEP 10", "KEEP 11", "KEEP 12"}},
      {"two kept among twenty",
       {3, 11},
       20,
       {"KEEP 3", "KEEP 11", "RUN 13", "RUN 14", "RUN 15", "RUN 16", "RUN 17", "RUN 18", "RUN 19"}},
  };
  for (const Case& c : cases) {
    WorkDirectory work;
    PosixJournal journal(work.path());
    for (int run = 1; run <= c.runs; ++run) {
      std::string bytes = (c.kept.count(run) ? "KEEP " : "RUN ") + std::to_string(run);
      ASSERT_TRUE(journal.start(bytes, kKeepMayNotGo).isOk()) << c.what << " " << run;
    }
    EXPECT_EQ("RUN " + std::to_string(c.runs), read(journal, 0)) << c.what;
    std::set<std::string> earlier;
    std::size_t files = 0;
    for (int n = 1; n <= journal.lastEarlier(); ++n) {
      std::string bytes = read(journal, n);
      if (bytes == "(File not found)") continue;
      ++files;
      earlier.insert(bytes);
    }
    EXPECT_EQ(c.earlier, earlier) << c.what;
    EXPECT_EQ(c.earlier.size(), files) << c.what << ": each under one number";
  }
}

// The journal started is current until its name leads elsewhere; the next
// start takes the name back, moving aside whatever is not a plain file.
TEST_F(PosixJournalTest, AJournalRemovedOrReplacedIsNoLongerCurrent) {
  struct Case {
    const char* what;
    std::function<void(const std::string& name)> replace;
    bool movedAside;  // what was there is kept under the in-the-way name
    bool earlier;     // what was there becomes journal 1
  } cases[] = {
      {"removed", [](const std::string& name) { fs::remove(name); }, false, false},
      {"a directory",
       [](const std::string& name) {
         fs::remove(name);
         fs::create_directory(name);
       },
       true, false},
      {"a FIFO",
       [](const std::string& name) {
         fs::remove(name);
         ASSERT_EQ(0, ::mkfifo(name.c_str(), 0644));
       },
       true, false},
      {"a link to a copy",
       [](const std::string& name) {
         fs::copy_file(name, name + ".copy");
         fs::remove(name);
         fs::create_symlink(name + ".copy", name);
       },
       true, false},
      {"another file renamed over it",
       [](const std::string& name) {
         std::ofstream(name + ".other") << "OTHER";
         fs::rename(name + ".other", name);
       },
       false, true},
  };
  for (const Case& c : cases) {
    WorkDirectory work;
    PosixJournal journal(work.path());
    EXPECT_FALSE(journal.isCurrent()) << c.what;
    ASSERT_TRUE(journal.start("RUN 1\n", kAnyMayGo).isOk()) << c.what;
    ASSERT_TRUE(journal.append("CARD\n").isOk()) << c.what;
    EXPECT_TRUE(journal.isCurrent()) << c.what;
    c.replace(journal.pathOf(0));
    EXPECT_FALSE(journal.isCurrent()) << c.what;

    ASSERT_TRUE(journal.start("AGAIN\n", kAnyMayGo).isOk()) << c.what;
    EXPECT_TRUE(journal.isCurrent()) << c.what;
    ASSERT_TRUE(journal.append("CARD\n").isOk()) << c.what;
    EXPECT_EQ("AGAIN\nCARD\n", read(journal, 0)) << c.what;
    EXPECT_EQ(c.movedAside, fs::exists(fs::symlink_status(journal.pathOf(0) + ".in-the-way")))
        << c.what;
    EXPECT_EQ(c.earlier ? "OTHER" : "(File not found)", read(journal, 1)) << c.what;
  }
}

// Each thing found in the journal's place is moved aside under a name of
// its own, whatever was moved aside before: the journal takes its name
// back every time, and nothing found is lost.
TEST_F(PosixJournalTest, EachThingInTheJournalsPlaceIsMovedAsideOfItsOwn) {
  struct Case {
    const char* what;
    std::vector<const char*> found;  // put in the place, one after the other
  } cases[] = {
      {"a FIFO, then a directory", {"fifo", "directory"}},
      {"a directory, then a FIFO", {"directory", "fifo"}},
      {"a FIFO twice", {"fifo", "fifo"}},
      {"a directory that holds a file, then another", {"full directory", "full directory"}},
      {"a directory three times", {"directory", "directory", "directory"}},
  };
  for (const Case& c : cases) {
    WorkDirectory work;
    PosixJournal journal(work.path());
    const std::string name = journal.pathOf(0);
    ASSERT_TRUE(journal.start("RUN\n", kAnyMayGo).isOk()) << c.what;
    std::multiset<std::string> kinds;
    for (const char* kind : c.found) {
      fs::remove(name);
      if (std::string(kind) == "fifo") {
        ASSERT_EQ(0, ::mkfifo(name.c_str(), 0644)) << c.what;
      } else {
        fs::create_directory(name);
        if (std::string(kind) == "full directory") std::ofstream(name + "/inside") << kind;
      }
      kinds.insert(kind == std::string("fifo") ? "fifo" : "directory");
      EXPECT_FALSE(journal.isCurrent()) << c.what;
      ASSERT_TRUE(journal.start("AGAIN\n", kAnyMayGo).isOk()) << c.what << ", " << kind;
      EXPECT_TRUE(journal.isCurrent()) << c.what << ", " << kind;
      EXPECT_EQ("AGAIN\n", read(journal, 0)) << c.what;
    }
    std::multiset<std::string> aside;
    for (const auto& entry : fs::directory_iterator(work.path())) {
      if (!entry.path().filename().string().starts_with(".callaway.journal.in-the-way")) continue;
      aside.insert(entry.is_directory() ? "directory" : "fifo");
      if (entry.is_directory() && fs::exists(entry.path() / "inside")) {
        std::ifstream inside(entry.path() / "inside");
        std::string text((std::istreambuf_iterator<char>(inside)), {});
        EXPECT_EQ("full directory", text) << c.what;
      }
    }
    EXPECT_EQ(kinds, aside) << c.what;
  }
}

// A reader holding the journal open sees the name lead to another file when
// a new run starts, while its own file keeps what it held.
TEST_F(PosixJournalTest, ANewJournalIsANewFileUnderTheName) {
  PosixJournal journal(directory_);
  ASSERT_TRUE(journal.start("RUN 1\n", kAnyMayGo).isOk());
  const std::string name = journal.pathOf(0);
  std::ifstream open(name, std::ios::binary);
  struct stat before;
  ASSERT_EQ(0, ::stat(name.c_str(), &before));

  ASSERT_TRUE(journal.start("RUN 2\n", kAnyMayGo).isOk());
  struct stat after;
  ASSERT_EQ(0, ::stat(name.c_str(), &after));
  EXPECT_NE(before.st_ino, after.st_ino);
  std::string held((std::istreambuf_iterator<char>(open)), std::istreambuf_iterator<char>());
  EXPECT_EQ("RUN 1\n", held);
  EXPECT_EQ("RUN 1\n", read(journal, 1));
}

TEST_F(PosixJournalTest, AStartThatFailsKeepsTheCurrentJournal) {
  PosixJournal journal(directory_);
  ASSERT_TRUE(journal.start("RUN 1\n", kAnyMayGo).isOk());
  PosixJournal missing(directory_ + "/no/such/directory");
  EXPECT_EQ("Path not found", missing.start("X", kAnyMayGo).text());
  EXPECT_EQ("Path not found", missing.append("X").text());
  // A leftover of a run that died while starting is replaced, not followed.
  fs::create_symlink(directory_ + "/TARGET", journal.pathOf(0) + ".new");
  ASSERT_TRUE(journal.start("RUN 2\n", kAnyMayGo).isOk());
  EXPECT_FALSE(fs::exists(directory_ + "/TARGET"));
  EXPECT_EQ("RUN 2\n", read(journal, 0));
  EXPECT_EQ("RUN 1\n", read(journal, 1));
}

// A write the file system stops short (here at the file size limit) leaves
// no part of the entry behind for the next one to follow: when the append
// comes alone, and when it follows isCurrent(), as each of the day's does.
TEST_F(PosixJournalTest, AnAppendThatFailsIsCutBack) {
  for (bool askedFirst : {false, true}) {
    WorkDirectory work;
    PosixJournal journal(work.path());
    ASSERT_TRUE(journal.start("RUN 1\n", kAnyMayGo).isOk());
    ASSERT_TRUE(journal.append("CARD 1\n").isOk());
    struct rlimit saved;
    ASSERT_EQ(0, ::getrlimit(RLIMIT_FSIZE, &saved));
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ASSERT_EQ(0, ::sigaction(SIGXFSZ, &ignore, &previous));
    struct rlimit small = saved;
    small.rlim_cur = 20;
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &small));

    if (askedFirst) {
      EXPECT_TRUE(journal.isCurrent());
    }
    IoStatus status = journal.append(std::string(100, 'x'));

    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_FALSE(status.isOk()) << askedFirst;
    EXPECT_EQ("RUN 1\nCARD 1\n", read(journal, 0)) << askedFirst;
    if (askedFirst) {
      EXPECT_TRUE(journal.isCurrent());
    }
    ASSERT_TRUE(journal.append("CARD 2\n").isOk());
    EXPECT_EQ("RUN 1\nCARD 1\nCARD 2\n", read(journal, 0)) << askedFirst;
  }
}

}  // namespace
