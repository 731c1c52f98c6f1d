// The built program killed with SIGKILL at random moments of a scripted day
// (while cards are typed, during the automatic backups, during a save and a
// retrieve), many times with a fixed seed. After each kill `callaway
// recover` gives every card confirmed before it, byte for byte as a save at
// that moment would have written the tournament, and no card that was not;
// and every tournament file on the disk is whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/program_process.h"
#include "testing/screen_texts.h"
#include "testing/scripted_session.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

// The day in units: each ends with a card (its keys, and any typed at the
// menu before it), but for the first, the setup. After unit n a save would
// write what expectedSaves gives for n.
using Unit = Lines;

// The keys of player `p`'s card at the name prompt; `variant` changes the
// scores for a correction. A card whose number is a multiple of 20 is
// followed by the automatic backup, named by the number.
Lines card(int p, int variant = 0) {
  Lines keys = {"PLAYER " + std::to_string(p), std::to_string(1 + p % 4), "Y"};
  for (int h = 1; h <= 18; ++h) keys.push_back(std::to_string(3 + (p * 7 + h * 3 + variant) % 4));
  keys.push_back("Y");
  if (p % 20 == 0) keys.push_back(std::to_string(p));
  return keys;
}

// The day: setup for 40 players; cards 1 to 25 with the backup at 20; a
// save and a retrieve of it; cards 30 to 34 out of order; a correction of
// player 7's card; cards 26 to 29; cards 35 to 41 with the backup at 40.
std::vector<Unit> scriptedDay() {
  std::vector<Unit> day;
  Lines setup = {"2", "CRASH CUP", "40", "OAKWOOD", "72"};
  for (int nine = 0; nine < 2; ++nine) {
    for (const char* par : {"4", "4", "3", "5", "4", "4", "3", "4", "5"}) setup.push_back(par);
  }
  day.push_back(setup);
  // Cards first to last, the keys `before` ahead of the first.
  auto cards = [&day](Lines before, int first, int last) {
    before.insert(before.end(), {"3", std::to_string(first)});
    for (int p = first; p <= last; ++p) {
      day.push_back(concat({p == first ? before : Lines{}, card(p)}));
    }
  };
  cards({}, 1, 25);
  cards({"END", "4", "DAY1", "5", "DAY1"}, 30, 34);
  day.push_back(concat({{"END", "3", "7"}, card(7, 1)}));
  cards({"END"}, 26, 29);
  cards({"END"}, 35, 41);
  return day;
}

// What a save right after each unit writes, typed through the dialogues on
// the in-memory devices.
std::vector<std::string> expectedSaves(const std::vector<Unit>& day) {
  std::vector<std::string> saves;
  Lines keys;
  for (std::size_t n = 0; n < day.size(); ++n) {
    keys.insert(keys.end(), day[n].begin(), day[n].end());
    ScriptedSession session;
    session.keyboard.type(keys);
    // Stop at the next player's name prompt (after a card) and save.
    if (n > 0) session.keyboard.type({"END"});
    session.keyboard.type({"4", "EXPECTED"});
    session.run();
    saves.push_back(session.files.files["EXPECTED"]);
  }
  return saves;
}

std::string contents(const fs::path& name) {
  if (!fs::exists(name)) return std::string();
  return fileBytes(name.string());
}

// The program with its keys typed on a pipe as the test goes, and its
// screen in a file, so that it never waits for the test to read.
class ProgramToKill {
 public:
  ProgramToKill(const std::string& directory, const fs::path& screen) : screen_(screen) {
    fs::remove(screen);  // nothing of an earlier run may be taken for this one's
    int input[2];
    if (::pipe(input) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      int out = ::open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || ::dup2(input[0], 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) {
        ::_exit(126);
      }
      ::close(input[1]);
      if (::chdir(directory.c_str()) != 0) ::_exit(126);
      ::execl(CALLAWAY_BINARY, CALLAWAY_BINARY, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(input[0]);
    input_ = input[1];
  }
  ~ProgramToKill() {
    kill();
    if (input_ >= 0) ::close(input_);
  }

  bool started() const { return pid_ > 0; }
  void type(const Lines& lines) {
    std::string keys = typedLines(lines);
    [[maybe_unused]] ssize_t typed = ::write(input_, keys.data(), keys.size());
  }
  // Waits until the screen shows the result of the `cards`th card, or the
  // menu after the setup for 0: the program has taken every key typed and
  // waits for more.
  bool waitForCards(std::size_t cards) {
    auto deadline = Clock::now() + kProgramTimeout;
    while (Clock::now() < deadline) {
      std::string shown = contents(screen_);
      if (cards == 0 ? occurrences(shown, kMenuPrompt) >= 2
                     : occurrences(shown, "HANDICAP") >= cards) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return false;
  }
  // Kills the program unless it has ended; whether it was killed.
  bool kill() {
    if (pid_ <= 0) return false;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  fs::path screen_;
  pid_t pid_ = -1;
  int input_ = -1;
};

// Whether a save's temporary file is in `directory`: a hidden file that is
// not a journal.
bool hasTemporaryFile(const std::string& directory) {
  for (const auto& entry : fs::directory_iterator(directory)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(".") && !name.starts_with(".callaway.journal")) return true;
  }
  return false;
}

// Where in unit `unit` the line `line` is: the count of keys up to and
// including it.
std::size_t after(const Unit& unit, const std::string& line, std::size_t nth = 1) {
  for (std::size_t i = 0; i < unit.size(); ++i) {
    if (unit[i] == line && --nth == 0) return i + 1;
  }
  return unit.size();
}

TEST(CrashTest, EveryCardConfirmedBeforeASigkillIsRecovered) {
  const std::vector<Unit> day = scriptedDay();
  const std::vector<std::string> expected = expectedSaves(day);
  ASSERT_EQ(43u, day.size());  // the setup and 42 cards
  // The units whose save the automatic backups and the menu's save write,
  // by file name, and the units of those moments.
  const std::size_t card20 = 20, card30 = 26, card40 = 41;
  const std::map<std::string, std::size_t> saves = {{"20", 20}, {"DAY1", 25}, {"40", 41}};
  WorkDirectory screens;
  const fs::path screen = fs::path(screens.path()) / "screen";

  // An undisturbed day, typed as an operator types it: the last card
  // recovered, and the backups and the save as the day wrote them.
  WorkDirectory whole;
  {
    ProgramToKill program(whole.path(), screen);
    ASSERT_TRUE(program.started());
    for (std::size_t n = 0; n < day.size(); ++n) {
      program.type(day[n]);
      ASSERT_TRUE(program.waitForCards(n)) << n << "\n" << contents(screen);
    }
  }
  PipedRun recovered = runPiped({"recover", "OUT"}, "", whole.path());
  ASSERT_TRUE(exitedWith(recovered.status, 0)) << recovered.err;
  EXPECT_TRUE(recovered.out.starts_with("RECOVERED 41 CARDS OF CRASH CUP, LAST CARD PLAYER 41 AT "))
      << recovered.out;
  EXPECT_EQ(expected.back(), contents(fs::path(whole.path()) / "OUT"));
  for (const auto& [name, n] : saves) {
    EXPECT_EQ(expected[n], contents(fs::path(whole.path()) / name)) << name;
  }
  // Choice 5 loads the recovered file, and a save of it is the same file.
  runPiped({}, typedLines({"5", "OUT", "4", "AGAIN", "10"}), whole.path());
  EXPECT_EQ(expected.back(), contents(fs::path(whole.path()) / "AGAIN"));

  // Where to kill: in unit `unit`, after its first `keys` keys; for a save,
  // as soon as its temporary file is there.
  struct Moment {
    std::size_t unit;
    std::size_t keys;
    bool inSave = false;
  };
  const std::vector<Moment> saving = {
      {card20, day[card20].size(), true},             // the backup at player 20
      {card30, after(day[card30], "DAY1", 1), true},  // the save of DAY1
      {card30, after(day[card30], "DAY1", 2)},        // the retrieve of DAY1
      {card40, day[card40].size(), true},             // the backup at player 40
  };
  std::mt19937 random(20261224);
  std::size_t killed = 0;
  std::size_t inSave = 0;
  for (int run = 0; run < 80; ++run) {
    // Two thirds of the runs anywhere in the day (in the middle of a card,
    // or a moment after its last key), a third at a save or the retrieve.
    Moment moment{1 + random() % (day.size() - 1), 0};
    moment.keys =
        random() % 2 == 0 ? day[moment.unit].size() : random() % (day[moment.unit].size() + 1);
    if (run % 3 == 2) moment = saving[random() % saving.size()];
    WorkDirectory directory;
    {
      ProgramToKill program(directory.path(), screen);
      ASSERT_TRUE(program.started());
      for (std::size_t n = 0; n < moment.unit; ++n) {
        program.type(day[n]);
        ASSERT_TRUE(program.waitForCards(n)) << run << " " << n;
      }
      const Unit& unit = day[moment.unit];
      program.type(Lines(unit.begin(), unit.begin() + static_cast<long>(moment.keys)));
      if (moment.inSave) {
        auto deadline = Clock::now() + std::chrono::milliseconds(200);
        while (!hasTemporaryFile(directory.path()) && Clock::now() < deadline) {
        }
      } else {
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 400));
      }
      if (program.kill()) ++killed;
    }

    // A save killed while it wrote its temporary file (which the next save
    // in the directory, recover's too, takes away).
    if (hasTemporaryFile(directory.path())) ++inSave;
    // Every card before the unit was confirmed (its result shown); the
    // unit's own card may have been when all its keys were typed.
    PipedRun recover = runPiped({"recover", "OUT"}, "", directory.path());
    ASSERT_TRUE(exitedWith(recover.status, 0)) << run << ": " << recover.err;
    const std::string out = contents(fs::path(directory.path()) / "OUT");
    bool before = out == expected[moment.unit - 1];
    bool with = moment.keys == day[moment.unit].size() && out == expected[moment.unit];
    EXPECT_TRUE(before || with) << run << ": unit " << moment.unit << " after " << moment.keys
                                << " keys, recovered\n"
                                << out;
    // A backup or a save is there whole, or not at all.
    for (const auto& [name, n] : saves) {
      fs::path file = fs::path(directory.path()) / name;
      if (fs::exists(file)) {
        EXPECT_EQ(expected[n], contents(file)) << run << " " << name;
      }
    }
  }
  // The seed makes the moments the same each run; every one is in the day,
  // and some are in the middle of a save.
  EXPECT_EQ(80u, killed);
  EXPECT_GE(inSave, 3u);
}

}  // namespace
