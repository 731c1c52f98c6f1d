// The built program as the operator meets it: on a pseudo-terminal 80
// columns wide (raw line editing, the bell, Backspace, the terminal's
// settings put back however the program ends), and with pipes for its
// input and output.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "e2e/program_process.h"
#include "testing/screen_model.h"
#include "testing/screen_texts.h"
#include "testing/tournament_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::size_t count(std::string_view text, std::string_view part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + part.size())) {
    ++n;
  }
  return n;
}

bool sameSettings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The program on the slave side of a pseudo-terminal, the test on the
// master side.
class PtyProgram {
 public:
  PtyProgram() {
    int sync[2];
    if (::pipe(sync) != 0) return;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      // Wait until the test has taken the terminal's settings.
      ::close(sync[1]);
      char go;
      if (::read(sync[0], &go, 1) != 1) ::_exit(126);
      if (::chdir(directory_.path().c_str()) != 0) ::_exit(126);
      // The signals that dump a core must leave none behind.
      rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      ::execl(CALLAWAY_BINARY, CALLAWAY_BINARY, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(sync[0]);
    if (pid_ > 0) {
      ::tcgetattr(master_, &before_);
      [[maybe_unused]] ssize_t sent = ::write(sync[1], "g", 1);
    }
    ::close(sync[1]);
  }
  ~PtyProgram() {
    if (running()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  bool started() const { return pid_ > 0 && master_ >= 0; }
  bool running() const { return pid_ > 0 && !status_; }
  pid_t pid() const { return pid_; }
  // The program's current directory, where the test may put its files.
  const std::string& directory() const { return directory_.path(); }
  const std::string& output() const { return output_; }
  const ScreenModel& screen() const { return screen_; }

  // Reads the program's output until `done` holds; false on a timeout.
  bool readUntil(const std::function<bool()>& done) {
    auto deadline = Clock::now() + kProgramTimeout;
    while (!done()) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) return false;
      if (!readSome(static_cast<int>(left.count()))) return done();
    }
    return true;
  }
  bool readUntilShown(std::string_view text) {
    return readUntil([&] { return output_.find(text) != std::string::npos; });
  }
  // Reads whatever else comes within `milliseconds`.
  void settle(int milliseconds) {
    auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < deadline && readSome(10)) {
    }
  }
  // Waits until the program has put the terminal in raw mode, that is
  // until it waits for a key.
  bool waitUntilRaw() {
    auto deadline = Clock::now() + kProgramTimeout;
    while (Clock::now() < deadline) {
      termios now;
      if (::tcgetattr(master_, &now) == 0 && (now.c_lflag & ICANON) == 0) return true;
      ::usleep(5000);
    }
    return false;
  }
  void type(std::string_view keys) {
    ASSERT_EQ(ssize_t(keys.size()), ::write(master_, keys.data(), keys.size()));
  }

  // The exit status once the program has ended, reading its last output.
  std::optional<int> exitStatus() {
    settle(50);
    status_ = waitForExit(pid_);
    settle(20);
    return status_;
  }
  // Whether the terminal's settings are those it had before the program.
  bool settingsRestored() const {
    termios after;
    return ::tcgetattr(master_, &after) == 0 && sameSettings(before_, after);
  }

 private:
  // Reads once what is there within `milliseconds`; false at the end.
  bool readSome(int milliseconds) {
    pollfd ready{master_, POLLIN, 0};
    int polled = ::poll(&ready, 1, milliseconds);
    if (polled == 0) return true;
    if (polled < 0) return false;
    char buffer[4096];
    ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;  // EIO once the program has closed the terminal
    output_.append(buffer, static_cast<std::size_t>(n));
    screen_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    return true;
  }

  WorkDirectory directory_;
  pid_t pid_ = -1;
  int master_ = -1;
  termios before_{};
  std::string output_;
  ScreenModel screen_;
  std::optional<int> status_;
};

// Where the menu's rows are on the screen after its clear.
constexpr int kFirstChoiceRow = 6;
constexpr int kPromptRow = 17;

TEST(TerminalPtyTest, MenuLineEditingAndChoice10LeaveTheTerminalAsItWas) {
  PtyProgram program;
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.readUntilShown(kMenuPrompt)) << program.output();
  ASSERT_TRUE(program.waitUntilRaw());
  // The screen is cleared with ESC [ H ESC [ 2 J, then the menu.
  EXPECT_EQ(0u, program.output().find("\x1b[H\x1b[2J"));
  const ScreenModel& screen = program.screen();
  EXPECT_EQ(" AT  WITH  0 PLAYERS MAXIMUM", screen.row(0));
  EXPECT_EQ(0u, screen.row(3).find("SELECTION MENU")) << screen.row(3);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(trimmed(kExpectedChoiceLines[i]), screen.row(kFirstChoiceRow + i));
  }
  EXPECT_EQ(trimmed(std::string(kMenuPrompt)), screen.row(kPromptRow));
  EXPECT_EQ(kPromptRow, screen.nextRow());
  EXPECT_EQ(25, screen.nextColumn());

  // 256 characters: 255 are echoed (breaking at 80 columns), the last is
  // refused with one bell.
  std::string typed(256, '7');
  program.type(typed);
  ASSERT_TRUE(program.readUntilShown("\a")) << program.output();
  program.settle(200);
  std::size_t bell = program.output().find('\a');
  EXPECT_EQ(1u, count(program.output(), "\a"));
  std::size_t echo = program.output().find(kMenuPrompt) + kMenuPrompt.size();
  EXPECT_EQ(255u, count(program.output().substr(echo, bell - echo), "7"));
  std::string shown = std::string(kMenuPrompt) + std::string(255, '7');
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(trimmed(shown.substr(80 * r, 80)), screen.row(kPromptRow + r)) << r;
  }
  EXPECT_EQ(program.output().size(), bell + 1) << "nothing after the bell";

  // Backspace takes back the last character on the screen.
  program.type("\x7f");
  ASSERT_TRUE(program.readUntil([&] { return program.output().size() >= bell + 4; }));
  program.settle(100);
  EXPECT_EQ("\b \b", program.output().substr(bell + 1));
  EXPECT_EQ(std::string(38, '7'), screen.row(kPromptRow + 3));

  // Backspace back over the breaks to the prompt, then choice 10.
  program.type(std::string(254, '\x7f'));
  ASSERT_TRUE(program.readUntil([&] {
    return screen.row(kPromptRow) == trimmed(std::string(kMenuPrompt)) &&
           screen.row(kPromptRow + 1).empty() && screen.nextRow() == kPromptRow &&
           screen.nextColumn() == 25;
  })) << program.output();
  program.type("10\r");
  std::optional<int> status = program.exitStatus();
  ASSERT_TRUE(status.has_value()) << "the program did not end";
  ASSERT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_EQ(0, WEXITSTATUS(*status));
  EXPECT_EQ("ENTER YOUR SELECTION:   10", screen.row(kPromptRow));
  EXPECT_TRUE(program.settingsRestored());
}

TEST(TerminalPtyTest, BackspaceTakesBackAWholeAccentedLetter) {
  PtyProgram program;
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(program.readUntilShown(kMenuPrompt)) << program.output();
  ASSERT_TRUE(program.waitUntilRaw());
  const ScreenModel& screen = program.screen();
  // The letter's two bytes arrive apart, as a slow terminal may send them;
  // it is one column on the screen.
  program.type("1\xc3");
  program.settle(100);
  program.type("\x89");
  ASSERT_TRUE(program.readUntil([&] { return screen.nextColumn() == 27; })) << program.output();
  EXPECT_EQ(std::string(kMenuPrompt) + "1\xc3\x89", screen.row(kPromptRow));
  // One Backspace takes the whole letter back, from the screen and the
  // line: what is left, with a 0 typed, is the choice 10 that ends the run.
  program.type("\x7f");
  ASSERT_TRUE(program.readUntil([&] { return screen.nextColumn() == 26; })) << program.output();
  EXPECT_EQ(std::string(kMenuPrompt) + "1", screen.row(kPromptRow));
  program.type("0\r");
  std::optional<int> status = program.exitStatus();
  ASSERT_TRUE(status.has_value()) << "the program did not end: " << program.output();
  ASSERT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_EQ(0, WEXITSTATUS(*status));
  EXPECT_EQ(std::string::npos, program.output().find("Redo from start"));
  EXPECT_EQ(std::string(kMenuPrompt) + "10", screen.row(kPromptRow));
  EXPECT_TRUE(program.settingsRestored());
}

// A way to end the program: a signal sent, keys typed, or both.
struct Ending {
  const char* how;
  int signal;        // sent with kill(), or 0
  const char* keys;  // typed, or nullptr
  int endedBy;       // the signal the program is expected to die of
};

// Ends `program` as `ending` says and expects it killed by `ending.endedBy`
// with the terminal's settings put back.
void endAndExpectRestored(PtyProgram& program, const Ending& ending) {
  if (ending.keys != nullptr) program.type(ending.keys);
  if (ending.signal != 0) ::kill(program.pid(), ending.signal);
  std::optional<int> status = program.exitStatus();
  ASSERT_TRUE(status.has_value()) << ending.how << ": the program did not end";
  ASSERT_TRUE(WIFSIGNALED(*status)) << ending.how << ": " << *status;
  EXPECT_EQ(ending.endedBy, WTERMSIG(*status)) << ending.how;
  EXPECT_TRUE(program.settingsRestored()) << ending.how;
}

TEST(TerminalPtyTest, SignalsWhileWaitingAtThePromptRestoreTheTerminal) {
  const Ending cases[] = {
      {"SIGTERM", SIGTERM, nullptr, SIGTERM},
      {"SIGHUP", SIGHUP, nullptr, SIGHUP},
      {"SIGINT", SIGINT, nullptr, SIGINT},
      {"Ctrl-C typed", 0, "12\x03", SIGINT},
      // Every other signal whose default action ends the process (SIGPIPE
      // aside, which the program ignores, and the fault signals, which a
      // sanitizer build catches for itself).
      {"SIGQUIT", SIGQUIT, nullptr, SIGQUIT},
      {"SIGUSR1", SIGUSR1, nullptr, SIGUSR1},
      {"SIGUSR2", SIGUSR2, nullptr, SIGUSR2},
      {"SIGALRM", SIGALRM, nullptr, SIGALRM},
      {"SIGVTALRM", SIGVTALRM, nullptr, SIGVTALRM},
      {"SIGPROF", SIGPROF, nullptr, SIGPROF},
      {"SIGXCPU", SIGXCPU, nullptr, SIGXCPU},
      {"SIGXFSZ", SIGXFSZ, nullptr, SIGXFSZ},
      {"SIGPWR", SIGPWR, nullptr, SIGPWR},
      {"SIGSYS", SIGSYS, nullptr, SIGSYS},
      {"SIGTRAP", SIGTRAP, nullptr, SIGTRAP},
      {"SIGABRT", SIGABRT, nullptr, SIGABRT},
      {"SIGIO", SIGIO, nullptr, SIGIO},
      {"a real-time signal", SIGRTMIN + 2, nullptr, SIGRTMIN + 2},
  };
  for (const Ending& c : cases) {
    PtyProgram program;
    ASSERT_TRUE(program.started()) << c.how;
    ASSERT_TRUE(program.readUntilShown(kMenuPrompt)) << c.how;
    ASSERT_TRUE(program.waitUntilRaw()) << c.how;
    ASSERT_NO_FATAL_FAILURE(endAndExpectRestored(program, c));
  }
}

// Ctrl-C, or the hang-up of a terminal that is closed, in the middle of score
// entry: the terminal is put back, and every card confirmed before is in
// the journal, which `callaway recover` turns into the file a save would
// have written.
TEST(TerminalPtyTest, CtrlCOrAHangUpInScoreEntryLosesNoCard) {
  const Ending cases[] = {
      {"Ctrl-C typed", 0, "\x03", SIGINT},
      {"SIGHUP", SIGHUP, nullptr, SIGHUP},
  };
  for (const Ending& c : cases) {
    PtyProgram program;
    ASSERT_TRUE(program.started()) << c.how;
    ASSERT_TRUE(program.readUntilShown(kMenuPrompt)) << c.how;
    ASSERT_TRUE(program.waitUntilRaw()) << c.how;
    // SPRING OPEN's three cards, then the name prompt of slot 5.
    std::vector<std::string> keys = springOpenKeys();
    keys.pop_back();  // the END at slot 5
    for (const std::string& line : keys) program.type(line + "\r");
    ASSERT_TRUE(program.readUntil([&] {
      return count(program.output(), "NET SCORE") == 3 &&
             program.output().ends_with("PLAYER #  5 IS \r\n" + kNamePrompt);
    })) << c.how
        << "\n"
        << program.output();

    ASSERT_NO_FATAL_FAILURE(endAndExpectRestored(program, c));

    PipedRun recovered = runPiped({"recover"}, "", program.directory());
    EXPECT_TRUE(exitedWith(recovered.status, 0)) << c.how << ": " << recovered.err;
    EXPECT_TRUE(
        recovered.out.starts_with("RECOVERED 3 CARDS OF SPRING OPEN, LAST CARD PLAYER 4 AT "))
        << c.how << ": " << recovered.out;
    EXPECT_EQ(springOpenFile(), fileBytes(program.directory() + "/RECOVER")) << c.how;
  }
}

// Every byte of `bytes` that is a control character other than those in
// `allowed`, once each screen clear (ESC [ H ESC [ 2 J) is taken out.
std::string controlCharactersIn(std::string bytes, std::string_view allowed) {
  const std::string clear = "\x1b[H\x1b[2J";
  for (std::size_t at = bytes.find(clear); at != std::string::npos; at = bytes.find(clear, at)) {
    bytes.erase(at, clear.size());
  }
  std::string found;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    unsigned char byte = static_cast<unsigned char>(bytes[i]);
    if ((byte < 0x20 || byte == 0x7f) && allowed.find(bytes[i]) == std::string_view::npos) {
      found.push_back(bytes[i]);
    }
    // U+0080 to U+009F in UTF-8, which a terminal takes as ESC and a letter.
    unsigned char next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) found.append(bytes, i, 2);
  }
  return found;
}

// A tournament file with escape sequences in its title, course and names
// (a window title, a clipboard write, a clear, a colour, a bell), and a
// file name with one, retrieved, listed on the screen and on the printer,
// reported and listed as a directory: nothing the terminal receives but
// its clears and line ends, and nothing the printer file receives but its
// line ends, is a control character.
TEST(TerminalPtyTest, AHostileFileSendsNoControlCharacterToTheTerminalOrThePrinter) {
  PtyProgram program;
  ASSERT_TRUE(program.started());
  std::string pars;
  for (int h = 0; h < 18; ++h) pars += " 4 ,";
  std::string scores;
  for (int h = 0; h < 18; ++h) scores += " 5 ,";
  scores += " 45 , 45 , 90 , 18 , 72 \r\n";
  std::ofstream(program.directory() + "/HOSTILE", std::ios::binary)
      << "\x1b]0;OWNED\x07OPEN\x1b]52;c;SGVsbG8=\x07, 10 ,\"\x1b[2JRIVER\r\nSIDE\", 72 ," + pars +
             " 1 ,\x1b[31mANN\x7f\x08\x08LEE" + std::string(300, 'N') + ", 1 ," + scores +
             " 2 ,\x1b[?1049hBOB\x1b[H\xc2\x9b"
             "2J\xc2\x9d"
             "0;X\xc2\x9c, 2 ," +
             scores + " 0 ,FINAL, 0 \r\n";
  std::ofstream(program.directory() + "/\x1b[2JX", std::ios::binary) << "x";
  ASSERT_TRUE(program.readUntilShown(kMenuPrompt)) << program.output();
  ASSERT_TRUE(program.waitUntilRaw());
  program.type("5\rHOSTILE\r6\r1,2\r\r7\r1,2\r8\r9\r\r10\r");
  std::optional<int> status = program.exitStatus();
  ASSERT_TRUE(status.has_value()) << "the program did not end\n" << program.output();
  ASSERT_TRUE(WIFEXITED(*status)) << *status;
  EXPECT_EQ(0, WEXITSTATUS(*status));

  EXPECT_EQ("", controlCharactersIn(program.output(), "\r\n"));
  std::ifstream in(program.directory() + "/PRINTER.TXT", std::ios::binary);
  std::string printed((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ("", controlCharactersIn(printed, "\r\n"));
  // What the texts became: the control characters shown as "?".
  EXPECT_NE(std::string::npos,
            program.output().find("?]0;OWNED?OPEN?]52;c;SGVsbG8=? AT ?[2JRIVER??SIDE"));
  EXPECT_NE(std::string::npos, printed.find("?[31mANN???LEE"));
  EXPECT_NE(std::string::npos, printed.find("?[?1049hBOB?[H?2J?0"));
  EXPECT_NE(std::string::npos, program.output().find("?[2JX"));
}

TEST(PipedProgramTest, EchoesEachLineAfterItsPromptAndClearsWithAFormFeed) {
  WorkDirectory directory;
  PipedRun run = runPiped({}, "0\r\n10\n", directory.path());
  EXPECT_TRUE(exitedWith(run.status, 0)) << run.status;
  EXPECT_EQ("", run.err);
  EXPECT_EQ(0u, run.out.find("\f AT  WITH  0 PLAYERS MAXIMUM\n\n\nSELECTION MENU")) << run.out;
  EXPECT_EQ(2u, count(run.out, "\f"));
  EXPECT_EQ(std::string::npos, run.out.find('\x1b'));
  EXPECT_NE(std::string::npos, run.out.find(std::string(kMenuPrompt) + "0\n\f"));
  std::string end = "\n\n" + std::string(kMenuPrompt) + "10\n";
  EXPECT_EQ(run.out.size() - end.size(), run.out.rfind(end));
  for (const char* line : kExpectedChoiceLines) {
    // Appended rather than "\n" + std::string(line): GCC 12 at -O3 warns
    // falsely (-Wrestrict) on a literal before a temporary string.
    EXPECT_EQ(2u, count(run.out, std::string("\n").append(line).append("\n"))) << line;
  }
}

TEST(PipedProgramTest, EndOfInputAtTheMenuEndsWithStatus0) {
  WorkDirectory directory;
  PipedRun run = runPiped({}, "", directory.path());
  EXPECT_TRUE(exitedWith(run.status, 0)) << run.status;
  EXPECT_EQ(1u, count(run.out, "\f"));
  std::string end = "\n\n" + std::string(kMenuPrompt);
  EXPECT_EQ(run.out.size() - end.size(), run.out.rfind(end)) << run.out;
  EXPECT_TRUE(directory.empty());
}

TEST(PipedProgramTest, AClosedOutputDoesNotStopTheRun) {
  WorkDirectory directory;
  std::string input;
  for (int i = 0; i < 1000; ++i) input += "0\n";
  PipedRun run = runPiped({}, input, directory.path(), /*closeOutputAtOnce=*/true);
  EXPECT_TRUE(exitedWith(run.status, 0)) << run.status;
}

TEST(PipedProgramTest, HelpVersionAndBadArguments) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    bool printsOut;
  } cases[] = {
      {{"--help"}, 0, true},          {{"--version"}, 0, true}, {{"-x"}, 2, false},
      {{"--help", "more"}, 2, false}, {{"DAY1.CSV"}, 2, false}, {{""}, 2, false},
  };
  for (const Case& c : cases) {
    WorkDirectory directory;
    std::string name = c.arguments[0];
    PipedRun run = runPiped(c.arguments, "10\n", directory.path());
    EXPECT_TRUE(exitedWith(run.status, c.status)) << name << ": " << run.status;
    if (c.printsOut) {
      EXPECT_NE("", run.out) << name;
      EXPECT_EQ("", run.err) << name;
      EXPECT_EQ(std::string::npos, run.out.find('\f')) << name;
    } else {
      EXPECT_EQ("", run.out) << name;
      EXPECT_EQ(0u, run.err.find("usage: callaway")) << name << ": " << run.err;
    }
    EXPECT_TRUE(directory.empty()) << name;
  }
  WorkDirectory directory;
  EXPECT_EQ("callaway 1.0\n", runPiped({"--version"}, "", directory.path()).out);
}

}  // namespace
