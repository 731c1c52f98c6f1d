// The built program under a limit on its memory: a file too large to hold,
// a file of commas with more records than any tables, and tables too large
// for the machine. None may end the program; the tournament in memory
// stays and can still be saved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/program_process.h"
#include "io/text_file.h"
#include "program/journal_entry.h"
#include "storage/tournament_file.h"
#include "testing/screen_texts.h"
#include "testing/tournament_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define CALLAWAY_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALLAWAY_UNDER_ASAN 1
#endif
#endif

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMiB = std::size_t{1} << 20;

// The outcome of one run: the status as waitpid gives it (-1 when it did
// not end in time) and what it wrote.
struct LimitedRun {
  int status = -1;
  std::string out;
};

// Runs the program with `arguments` in `directory`, with `lines` as its
// piped keyboard and at most `limit` bytes of address space.
LimitedRun runWithMemoryLimit(const std::string& directory, const std::vector<std::string>& lines,
                              std::size_t limit, const std::vector<std::string>& arguments = {}) {
  fs::path input = fs::path(directory) / ".input";
  fs::path output = fs::path(directory) / ".output";
  std::ofstream(input, std::ios::binary) << typedLines(lines);
  LimitedRun run;
  pid_t pid = ::fork();
  if (pid == 0) {
    int in = ::open(input.c_str(), O_RDONLY);
    int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) {
      ::_exit(126);
    }
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    rlimit memory{limit, limit};
    if (::setrlimit(RLIMIT_AS, &memory) != 0) ::_exit(126);
    std::vector<char*> argv{const_cast<char*>(CALLAWAY_BINARY)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(CALLAWAY_BINARY, argv.data());
    ::_exit(127);
  }
  if (pid < 0) return run;
  std::optional<int> status = waitForExit(pid);
  if (!status) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  run.status = status.value_or(-1);
  run.out = fileBytes(output.string());
  fs::remove(input);
  fs::remove(output);
  return run;
}

// A header and the pars, then commas to `size` bytes: records without end.
void putCommasFile(const fs::path& name, std::size_t size) {
  std::string header = "T, 10 ,C, 72 ," + parFields();
  std::ofstream file(name, std::ios::binary);
  file << header;
  std::string commas(kMiB, ',');
  for (std::size_t written = header.size(); written < size; written += commas.size()) {
    file.write(commas.data(),
               static_cast<std::streamsize>(std::min(commas.size(), size - written)));
  }
}

// The file that saving SPRING OPEN writes before any card is typed.
std::string setupOnlyFile() {
  return "SPRING OPEN, 10 ,RIVERSIDE, 72 ," + parFields() + " 0 ,FINAL, 0 \r\n";
}

TEST(MemoryLimitTest, NothingThatRunsOutOfMemoryEndsTheProgram) {
#ifdef CALLAWAY_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer cannot run under a limit on the address space";
#endif
  WorkDirectory directory;
  // 64 MiB of commas: some 2.6 million empty records, hundreds of
  // megabytes if they were all held.
  putCommasFile(fs::path(directory.path()) / "COMMAS", 64 * kMiB);
  std::vector<std::string> setup = springOpenSetupKeys();
  std::vector<std::string> bigSetup = {"2", "BIG", "200000"};
  bigSetup.insert(bigSetup.end(), setup.begin() + 3, setup.end());
  struct Case {
    const char* what;
    std::size_t limit;
    std::vector<std::string> keys;  // then SPRING OPEN is saved as AFTER
    std::string shown;
  } cases[] = {
      {"a file of commas is refused at its first record beyond the tables", 256 * kMiB,
       concat({setup, {"5", "COMMAS", ""}}),
       "FILE HAS MORE PLAYERS THAN THE TABLES HOLD - NOT RETRIEVED"},
      {"a file larger than the memory left", 48 * kMiB, concat({setup, {"5", "COMMAS", ""}}),
       "Out of memory"},
      {"tables larger than the memory left, at the first setup", 48 * kMiB,
       concat({bigSetup, {""}, setup}), "Out of memory"},
  };
  for (const Case& c : cases) {
    LimitedRun run =
        runWithMemoryLimit(directory.path(), concat({c.keys, {"4", "AFTER", "10"}}), c.limit);
    EXPECT_TRUE(exitedWith(run.status, 0)) << c.what << ": status " << run.status;
    EXPECT_NE(std::string::npos, run.out.find("\n" + c.shown + "\n\n" + kPressReturn)) << c.what;
    EXPECT_EQ(setupOnlyFile(), fileBytes((fs::path(directory.path()) / "AFTER").string()))
        << c.what;
    fs::remove(fs::path(directory.path()) / "AFTER");
  }
}

// A tournament of `players` scored cards in four classes, saved as `name`.
void putBigTournament(State& state, const fs::path& name, int players) {
  // Tables of 1.25 times the players set up for: `players` slots.
  makeTournament(state, "BIG OPEN", "RIVERSIDE", players * 4 / 5);
  for (int s = 1; s <= players; ++s) {
    SampleCard card;
    card.slot = s;
    card.name = "PLAYER " + std::to_string(s);
    card.classCode = static_cast<float>(s % 4 + 1);
    for (int h = 0; h < kHoles; ++h) card.holes[h] = static_cast<float>(3 + (s + h) % 4);
    card.handicap = static_cast<float>(s % 20);
    putCard(state.players, card);
  }
  state.tournament.lastSlot = static_cast<float>(players);
  TextFileWriter writer;
  writeTournament(writer.device(), state.tournament, state.players);
  writer.device().flush();
  std::ofstream(name, std::ios::binary) << writer.bytes();
}

TEST(MemoryLimitTest, EveryCompanionCommandShortOfMemorySaysSoWithStatusTwo) {
#ifdef CALLAWAY_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer cannot run under a limit on the address space";
#endif
  WorkDirectory directory;
  fs::path big = fs::path(directory.path()) / "BIG";
  State state;
  putBigTournament(state, big, kMaxSlots);
  // The journal of a retrieve of the same file.
  std::string journal(kJournalFirstLine);
  appendJournalEntry(journal, state, JournalChange::tournament("BIG"), "12-22-2026", "14:05:09");
  std::ofstream(fs::path(directory.path()) / ".callaway.journal", std::ios::binary) << journal;
  struct Case {
    std::vector<std::string> arguments;
    std::string said;  // on standard error, the whole of it
  } cases[] = {
      {{"results", "BIG"}, "callaway results: Out of memory\n"},
      {{"check", "BIG"}, "callaway check: Out of memory\n"},
      {{"compare", "BIG", "BIG"}, "callaway compare: Out of memory\n"},
      {{"explain", "BIG", "12"}, "callaway explain: Out of memory\n"},
      {{"export", "--html", "PAGE.html", "BIG"}, "callaway export: Out of memory\n"},
      {{"export", "--csv", "PAGE.csv", "BIG"}, "callaway export: Out of memory\n"},
      {{"recover", "OUT"}, "callaway recover: Out of memory\n"},
  };
  // Each limit leaves room to start and too little for the file or the
  // tables; every command must say so, never abort.
  for (std::size_t limit : {40 * kMiB, 60 * kMiB}) {
    for (const Case& c : cases) {
      std::string shown = c.arguments[0] + " under " + std::to_string(limit / kMiB) + " MiB";
      LimitedRun run = runWithMemoryLimit(directory.path(), {}, limit, c.arguments);
      EXPECT_TRUE(exitedWith(run.status, 2)) << shown << ": status " << run.status << "\n"
                                             << run.out;
      EXPECT_TRUE(run.out.ends_with(c.said)) << shown << ": " << run.out;
      EXPECT_FALSE(fs::exists(fs::path(directory.path()) / "OUT")) << shown;
    }
  }
}

}  // namespace
