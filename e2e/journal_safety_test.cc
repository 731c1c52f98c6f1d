// The card journal as the built program keeps it, run as processes: two
// programs started together in one directory, a journal removed or
// replaced in the middle of a day, and many runs in a row whose cards were
// never saved. In every case `callaway recover` gives every card confirmed,
// byte for byte as a save of that moment writes them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/program_process.h"
#include "testing/screen_texts.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The setup of `title` for 8 players (10 slots) on SPRING OPEN's course.
Lines setupKeys(const std::string& title) {
  Lines keys = springOpenSetupKeys();
  keys[1] = title;
  return keys;
}

// The card of `name` at the name prompt, the scores from `seed`.
Lines cardKeys(const std::string& name, int seed) {
  Lines keys = {name, std::to_string(1 + seed % 4), "Y"};
  for (int h = 1; h <= 18; ++h) keys.push_back(std::to_string(3 + (seed * 5 + h * 3) % 4));
  keys.push_back("Y");
  return keys;
}

// Score entry from player 1: the cards of `names`, then END.
Lines cardsFromOne(const Lines& names, int seed) {
  Lines keys = {"3", "1"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    keys = concat({keys, cardKeys(names[i], seed + static_cast<int>(i))});
  }
  keys.push_back("END");
  return keys;
}

// What a save after `keys` writes, typed through the dialogues in memory.
std::string savedAfter(const Lines& keys) {
  ScriptedSession session;
  session.keyboard.type(concat({keys, {"4", "EXPECTED"}}));
  session.run();
  return session.files.files["EXPECTED"];
}

// `callaway recover` (with `arguments` after it) into OUT in `directory`:
// the file it wrote, or its standard error when it failed.
std::string recovered(const std::string& directory, Lines arguments = {}) {
  fs::remove(fs::path(directory) / "OUT");
  arguments.insert(arguments.begin(), "recover");
  arguments.push_back("OUT");
  PipedRun run = runPiped(arguments, "", directory);
  if (!exitedWith(run.status, 0)) return "(recover failed: " + run.err + ")";
  return fileBytes((fs::path(directory) / "OUT").string());
}

// Two programs started together in one directory, 50 times: one runs, the
// other refuses at once, naming the first; the one that ran keeps every
// card in its journal. Between the two starts, a pause from none to 3 ms.
TEST(JournalSafetyTest, TwoProgramsStartedTogetherNeverShareADirectory) {
  std::mt19937 random(20261225);
  for (int race = 0; race < 50; ++race) {
    WorkDirectory directory;
    const Lines keysA = concat({setupKeys("RACE A"), cardsFromOne({"ANN A", "BOB A"}, race)});
    const Lines keysB = concat({setupKeys("RACE B"), cardsFromOne({"ANN B", "BOB B"}, race + 7)});
    auto pause = std::chrono::microseconds(random() % 3000);
    PipedProgram a(directory.path());
    std::this_thread::sleep_for(pause);
    PipedProgram b(directory.path());
    ASSERT_TRUE(a.started() && b.started()) << race;
    a.type(typedLines(keysA));
    b.type(typedLines(keysB));
    // Both past their start (the menu shown, or the program ended) before
    // either input ends: so they ran at the same time. Then each is
    // stopped by the end of its input, and the journal alone holds the
    // cards of the one that ran.
    a.readUntilShown(kMenuPrompt);
    b.readUntilShown(kMenuPrompt);
    int statusA = a.finish();
    int statusB = b.finish();

    bool aRan = exitedWith(statusA, 0);
    bool bRan = exitedWith(statusB, 0);
    ASSERT_NE(aRan, bRan) << race << ": " << statusA << " " << statusB << "\n"
                          << a.err() << b.err();
    const PipedProgram& ran = aRan ? a : b;
    const PipedProgram& refused = aRan ? b : a;
    EXPECT_TRUE(exitedWith(aRan ? statusB : statusA, 2)) << race;
    EXPECT_EQ("callaway: another callaway (process " + std::to_string(ran.pid()) +
                  ") is running in this directory\n",
              refused.err())
        << race;
    EXPECT_EQ("", refused.out()) << race;
    EXPECT_EQ(savedAfter(aRan ? keysA : keysB), recovered(directory.path())) << race;
    // Only the one journal: the other program started none.
    EXPECT_FALSE(fs::exists(fs::path(directory.path()) / ".callaway.journal.1")) << race;
  }
}

// While a program runs, the companion commands still run beside it; a
// second program refuses until the first has ended.
TEST(JournalSafetyTest, CompanionCommandsRunBesideTheProgram) {
  WorkDirectory directory;
  PipedProgram program(directory.path());
  ASSERT_TRUE(program.started());
  program.type(typedLines(concat({setupKeys("BESIDE"), cardsFromOne({"ANN"}, 1)})));
  ASSERT_TRUE(program.readUntilShown("HANDICAP")) << program.out();
  ASSERT_TRUE(program.readUntilShown(kMenuPrompt, program.out().find("HANDICAP")));

  PipedRun list = runPiped({"recover", "--list"}, "", directory.path());
  EXPECT_TRUE(exitedWith(list.status, 0)) << list.err;
  EXPECT_TRUE(list.out.starts_with("1  BESIDE, 1 CARD, LAST CARD ")) << list.out;
  PipedRun second = runPiped({}, typedLines({"10"}), directory.path());
  EXPECT_TRUE(exitedWith(second.status, 2));
  EXPECT_EQ("callaway: another callaway (process " + std::to_string(program.pid()) +
                ") is running in this directory\n",
            second.err);

  program.type(typedLines({"10"}));
  EXPECT_TRUE(exitedWith(program.finish(), 0));
  // The lock went with the program; the next one runs.
  EXPECT_FALSE(fs::exists(fs::path(directory.path()) / ".callaway.journal.lock"));
  PipedRun next = runPiped({}, typedLines({"", "10"}), directory.path());
  EXPECT_TRUE(exitedWith(next.status, 0)) << next.err;
}

// The journal removed, or replaced by a directory, a FIFO, a link or
// another plain file, while the program runs: the next card starts a new journal with the whole
// tournament and says so once; after a kill, recover gives every card.
TEST(JournalSafetyTest, AJournalRemovedOrReplacedMidDayLosesNoCard) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& journal)> spoil;
  } cases[] = {
      {"removed", [](const fs::path& journal) { fs::remove(journal); }},
      {"made a directory",
       [](const fs::path& journal) {
         fs::remove(journal);
         fs::create_directory(journal);
         std::ofstream(journal / "SOMETHING") << "kept";
       }},
      {"made a FIFO",
       [](const fs::path& journal) {
         fs::remove(journal);
         ::mkfifo(journal.c_str(), 0644);
       }},
      {"made a link to another file",
       [](const fs::path& journal) {
         std::ofstream(journal.string() + ".elsewhere") << "NOT A JOURNAL";
         fs::remove(journal);
         fs::create_symlink(journal.string() + ".elsewhere", journal);
       }},
      {"renamed away and replaced by a plain file",
       [](const fs::path& journal) {
         fs::rename(journal, journal.string() + ".elsewhere");
         std::ofstream(journal) << "NOT A JOURNAL";
       }},
  };
  const std::string again = "THE CARD JOURNAL WAS GONE: A NEW ONE HOLDS THE WHOLE TOURNAMENT\n";
  for (const Case& c : cases) {
    WorkDirectory directory;
    const fs::path journal = fs::path(directory.path()) / ".callaway.journal";
    const Lines before =
        concat({setupKeys("MIDDAY"), {"3", "1"}, cardKeys("ANN", 1), cardKeys("BOB", 2)});
    const Lines after = concat({cardKeys("CAL", 3), cardKeys("DAN", 4), {"END"}});
    PipedProgram program(directory.path());
    ASSERT_TRUE(program.started()) << c.what;
    program.type(typedLines(before));
    ASSERT_TRUE(program.readUntilShown("PLAYER #  3 IS ")) << c.what << "\n" << program.out();
    c.spoil(journal);
    std::size_t from = program.out().size();
    program.type(typedLines(after));
    ASSERT_TRUE(program.readUntilShown(kMenuPrompt, from)) << c.what << "\n" << program.out();
    // Killed: what was not saved is in the journal alone.
    ASSERT_EQ(0, ::kill(program.pid(), SIGKILL)) << c.what;
    program.finish();

    EXPECT_EQ(1u, occurrences(program.out(), again)) << c.what << "\n" << program.out();
    std::size_t said = program.out().find(again);
    ASSERT_NE(std::string::npos, said) << c.what;
    // On the line after CAL's result, the first card after the journal
    // went: two results come before it.
    std::size_t result = program.out().rfind("HANDICAP", said);
    ASSERT_NE(std::string::npos, result) << c.what;
    EXPECT_EQ(said, program.out().find('\n', result) + 1) << c.what;
    EXPECT_EQ(2u, occurrences(program.out().substr(0, result), "HANDICAP")) << c.what;
    EXPECT_EQ(savedAfter(concat({before, after})), recovered(directory.path())) << c.what;
    // What stood in the journal's place is kept beside it: a plain file as
    // the newest earlier journal, anything else under the in-the-way name.
    const std::string what = c.what;
    if (what == "renamed away and replaced by a plain file") {
      EXPECT_EQ("NOT A JOURNAL", fileBytes(journal.string() + ".1")) << c.what;
    } else if (what != "removed") {
      EXPECT_TRUE(fs::exists(fs::symlink_status(journal.string() + ".in-the-way"))) << c.what;
    }
  }
}

// Twelve runs in a row in one directory, none of them saved: each journal
// is kept, and each run's cards are recovered from it.
TEST(JournalSafetyTest, TwelveRunsWithUnsavedCardsAreEachRecovered) {
  WorkDirectory directory;
  constexpr int kRuns = 12;
  std::vector<Lines> days;
  for (int run = 1; run <= kRuns; ++run) {
    std::string r = std::to_string(run);
    Lines day =
        concat({setupKeys("RUN " + r), cardsFromOne({"P" + r + " ONE", "P" + r + " TWO"}, run)});
    // From the second run on, the start first says what waits.
    Lines typed = run == 1 ? day : concat({{""}, day});
    PipedRun program = runPiped({}, typedLines(typed), directory.path());
    ASSERT_TRUE(exitedWith(program.status, 0)) << run << ": " << program.err;
    if (run > 1) {
      EXPECT_NE(std::string::npos, program.out.find("2 CARDS OF RUN " + std::to_string(run - 1) +
                                                    " ARE IN THE CARD JOURNAL AND IN NO SAVE."))
          << run << "\n"
          << program.out.substr(0, 400);
    }
    days.push_back(day);
  }

  PipedRun list = runPiped({"recover", "--list"}, "", directory.path());
  ASSERT_TRUE(exitedWith(list.status, 0)) << list.err;
  EXPECT_EQ(static_cast<std::size_t>(kRuns), occurrences(list.out, ", 2 CARDS, LAST CARD "))
      << list.out;
  for (int run = 1; run <= kRuns; ++run) {
    // Journal 1 of --list is the last run's.
    std::string from = std::to_string(kRuns - run + 1);
    EXPECT_NE(std::string::npos, list.out.find(from + "  RUN " + std::to_string(run) + ", 2 CARDS"))
        << run << "\n"
        << list.out;
    EXPECT_EQ(savedAfter(days[static_cast<std::size_t>(run - 1)]),
              recovered(directory.path(), {"--from", from}))
        << run;
  }
}

}  // namespace
