// The built program under a limit on its memory: a file too large to hold,
// a file of commas with more records than any tables, and tables too large
// for the machine. None may end the program; the tournament in memory
// stays and can still be saved.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/program_process.h"
#include "io/text_file.h"
#include "program/journal_entry.h"
#include "storage/tournament_file.h"
#include "testing/screen_texts.h"
#include "testing/scripted_session.h"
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

// Starts the program with `arguments` in `directory`, with `input` as its
// piped keyboard, `output` for both its output and errors, and at most
// `limit` bytes of address space; its process id, or -1.
pid_t startWithMemoryLimit(const std::string& directory, const fs::path& input,
                           const fs::path& output, std::size_t limit,
                           const std::vector<std::string>& arguments) {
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
  return pid;
}

// Runs the program with `arguments` in `directory`, with `lines` as its
// piped keyboard and at most `limit` bytes of address space, for at most
// `timeout`.
LimitedRun runWithMemoryLimit(const std::string& directory, const std::vector<std::string>& lines,
                              std::size_t limit, const std::vector<std::string>& arguments = {},
                              std::chrono::steady_clock::duration timeout = kProgramTimeout) {
  fs::path input = fs::path(directory) / ".input";
  fs::path output = fs::path(directory) / ".output";
  std::ofstream(input, std::ios::binary) << typedLines(lines);
  LimitedRun run;
  pid_t pid = startWithMemoryLimit(directory, input, output, limit, arguments);
  if (pid < 0) return run;
  std::optional<int> status = waitForExit(pid, timeout);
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
      {{"export", "--xlsx", "BOOK.xlsx", "BIG"}, "callaway export: Out of memory\n"},
      {{"prizes", "BIG"}, "callaway prizes: Out of memory\n"},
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

// A port of 127.0.0.1 that nothing listens on just now.
int freePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// The server under `limit` in `directory`, its output in `output`, on a
// free port of 127.0.0.1: its process id (-1 when it never listened) and
// port. It listens once its first line is a URL; until then a connection
// could reach another test's server, and a port another test took in the
// meantime is left for a new one.
struct StartedServer {
  pid_t pid = -1;
  int port = 0;
};
StartedServer startServer(const std::string& directory, const fs::path& output, std::size_t limit,
                          std::chrono::steady_clock::duration timeout = kProgramTimeout) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    StartedServer server{-1, freePort()};
    server.pid =
        startWithMemoryLimit(directory, "/dev/null", output, limit,
                             {"serve", "--listen", "127.0.0.1:" + std::to_string(server.port)});
    if (server.pid < 0) return server;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string said = fileBytes(output.string());
    while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      said = fileBytes(output.string());
    }
    if (said.starts_with("http://")) return server;
    ::kill(server.pid, SIGKILL);
    ::waitpid(server.pid, nullptr, 0);
    if (said.find("Address already in use") == std::string::npos) break;
  }
  return {};
}

// The whole response to GET `path` from the server on `port`, once it
// listens ("" when it never does within `timeout`).
std::string fetch(int port, const std::string& path,
                  std::chrono::steady_clock::duration timeout = kProgramTimeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
      ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                          "\r\nConnection: close\r\n\r\n";
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string response;
    char buffer[65536];
    for (ssize_t got; (got = ::recv(fd, buffer, sizeof(buffer), 0)) > 0;) {
      response.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return response;
  }
  return "";
}

// Entries of the smallest kind, a save's, `count` times: 48 bytes each.
void appendSaves(const fs::path& name, const State& state, std::size_t count) {
  std::string save;
  appendJournalEntry(save, state, JournalChange::save("D"), "12-22-2026", "14:05:09");
  std::string block;
  for (int i = 0; i < 20000; ++i) block += save;
  std::ofstream file(name, std::ios::binary | std::ios::app);
  for (std::size_t written = 0; written < count; written += 20000) file << block;
}

// The server and recover keep the tournament, not the journal: a journal
// of a quarter of a gigabyte of tiny entries, or a gigabyte with a hole in
// it, is read in a sixth of that. recover writes the same file as for the
// journal's first entries alone, and the board shows the same cards.
TEST(MemoryLimitTest, TheJournalIsReadInTheMemoryOfItsTournamentWhateverItsSize) {
#ifdef CALLAWAY_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer cannot run under a limit on the address space";
#endif
  constexpr std::size_t kLimit = 200 * kMiB;
  // Reading a quarter of a gigabyte takes seconds, and many times that on a
  // machine busy with other tests: a hang, not a slow read, must fail.
  constexpr auto kWholeRead = std::chrono::minutes(3);
  // SPRING OPEN's three cards and a save, as a run of the program left it.
  ScriptedSession session;
  session.clock.time = {2026, 12, 24, 14, 2, 11};
  session.keyboard.type(springOpenKeys());
  session.keyboard.type({"4", "D"});
  session.run();
  const std::string saved = session.journal.journals.at(0);
  const State& state = session.program.state;

  WorkDirectory small;
  std::ofstream(fs::path(small.path()) / ".callaway.journal", std::ios::binary) << saved;
  LimitedRun plain = runWithMemoryLimit(small.path(), {}, kLimit, {"recover", "OUT"});
  ASSERT_TRUE(exitedWith(plain.status, 0)) << plain.out;
  const std::string expected = fileBytes((fs::path(small.path()) / "OUT").string());
  ASSERT_NE(std::string::npos, expected.find("ANN LEE")) << expected;

  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string said;  // what recover says, the whole of it
  } cases[] = {
      {"250 MB of tiny entries",
       [&](const fs::path& name) {
         std::ofstream(name, std::ios::binary) << saved;
         appendSaves(name, state, 250 * kMiB / 48);
       },
       "RECOVERED 3 CARDS OF SPRING OPEN, LAST CARD PLAYER 4 AT 14:02:11\n"},
      {"1 GB with a hole after its entries",
       [&](const fs::path& name) {
         std::ofstream(name, std::ios::binary) << saved;
         fs::resize_file(name, 1024 * kMiB);
       },
       "callaway recover: .callaway.journal: the last entry, cut short, is left out\n"
       "RECOVERED 3 CARDS OF SPRING OPEN, LAST CARD PLAYER 4 AT 14:02:11\n"},
  };
  for (const Case& c : cases) {
    WorkDirectory directory;
    fs::path name = fs::path(directory.path()) / ".callaway.journal";
    c.make(name);
    LimitedRun run =
        runWithMemoryLimit(directory.path(), {}, kLimit, {"recover", "OUT"}, kWholeRead);
    EXPECT_TRUE(exitedWith(run.status, 0)) << c.what << ": status " << run.status << "\n"
                                           << run.out;
    EXPECT_EQ(c.said, run.out) << c.what;
    EXPECT_EQ(expected, fileBytes((fs::path(directory.path()) / "OUT").string())) << c.what;

    fs::path output = fs::path(directory.path()) / ".served";
    auto [server, port] = startServer(directory.path(), output, kLimit, kWholeRead);
    ASSERT_GT(server, 0) << c.what << "\n" << fileBytes(output.string());
    std::string page = fetch(port, "/", kWholeRead);
    ::kill(server, SIGTERM);
    std::optional<int> status = waitForExit(server, kWholeRead);
    EXPECT_TRUE(status && exitedWith(*status, 0)) << c.what << "\n" << fileBytes(output.string());
    EXPECT_EQ(0u, page.find("HTTP/1.1 200 OK\r\n")) << c.what << ": " << page.substr(0, 200);
    for (const char* name : {"ANN LEE", "BOB KING", "CARL DIX"}) {
      EXPECT_NE(std::string::npos, page.find(name)) << c.what << ": " << name;
    }
  }
}

// The server given a journal whose tournament the memory left cannot
// hold says so on the board and goes on serving; it never aborts.
TEST(MemoryLimitTest, TheServerShortOfMemorySaysSoOnTheBoard) {
#ifdef CALLAWAY_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer cannot run under a limit on the address space";
#endif
  WorkDirectory directory;
  State state;
  putBigTournament(state, fs::path(directory.path()) / "BIG", kMaxSlots);
  std::string journal(kJournalFirstLine);
  appendJournalEntry(journal, state, JournalChange::tournament("BIG"), "12-22-2026", "14:05:09");
  std::ofstream(fs::path(directory.path()) / ".callaway.journal", std::ios::binary) << journal;
  fs::path output = fs::path(directory.path()) / ".served";
  auto [server, port] = startServer(directory.path(), output, 100 * kMiB);
  ASSERT_GT(server, 0) << fileBytes(output.string());
  std::string page = fetch(port, "/");
  std::string again = fetch(port, "/version");
  ::kill(server, SIGTERM);
  std::optional<int> status = waitForExit(server);
  EXPECT_TRUE(status && exitedWith(*status, 0)) << fileBytes(output.string());
  EXPECT_EQ(0u, page.find("HTTP/1.1 200 OK\r\n")) << page.substr(0, 300);
  EXPECT_NE(std::string::npos,
            page.find("<p class=\"notice\">THE CARD JOURNAL CANNOT BE READ: Out of memory</p>"))
      << page.substr(0, 2000);
  EXPECT_EQ(0u, again.find("HTTP/1.1 200 OK\r\n"));
}

}  // namespace
