// The built program killed with SIGKILL at random moments of a scripted day
// (while cards are typed, during the automatic backups, during a save and a
// retrieve), many times with a fixed seed. After each kill `callaway
// recover` gives every card confirmed before it, byte for byte as a save at
// that moment would have written the tournament, and no card that was not;
// and every tournament file on the disk is whole.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

// A part of the day's keys. After a checkpoint (the setup, or a card whose
// result is shown) a save would write what `expected` gives for it.
struct Step {
  Lines keys;
  bool checkpoint = false;
};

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
std::vector<Step> scriptedDay() {
  std::vector<Step> day;
  Lines setup = {"2", "CRASH CUP", "40", "OAKWOOD", "72"};
  for (const char* par : {"4", "4", "3", "5", "4", "4", "3", "4", "5"}) setup.push_back(par);
  for (const char* par : {"4", "4", "3", "5", "4", "4", "3", "4", "5"}) setup.push_back(par);
  day.push_back({setup, true});
  auto cards = [&day](int first, int last) {
    day.push_back({{"3", std::to_string(first)}});
    for (int p = first; p <= last; ++p) day.push_back({card(p), true});
    day.push_back({{"END"}});
  };
  cards(1, 25);
  day.push_back({{"4", "DAY1", "5", "DAY1"}});
  cards(30, 34);
  day.push_back({{"3", "7"}});
  day.push_back({card(7, 1), true});
  day.push_back({{"END"}});
  cards(26, 29);
  cards(35, 41);
  day.push_back({{"10"}});
  return day;
}

Lines keysOf(const std::vector<Step>& day, std::size_t steps) {
  Lines keys;
  for (std::size_t i = 0; i < steps; ++i) {
    keys.insert(keys.end(), day[i].keys.begin(), day[i].keys.end());
  }
  return keys;
}

// What a save right after each checkpoint writes, typed through the
// dialogues on the in-memory devices: checkpoint 0 is the setup, n the nth
// card shown.
std::vector<std::string> expectedSaves(const std::vector<Step>& day) {
  std::vector<std::string> saves;
  for (std::size_t i = 0; i < day.size(); ++i) {
    if (!day[i].checkpoint) continue;
    ScriptedSession session;
    session.keyboard.type(keysOf(day, i + 1));
    // Stop at the next player's name prompt (a card) or save from the menu.
    if (i > 0) session.keyboard.type({"END"});
    session.keyboard.type({"4", "EXPECTED"});
    session.run();
    saves.push_back(session.files.files["EXPECTED"]);
  }
  return saves;
}

std::string contents(const fs::path& name) {
  std::string bytes;
  if (!fs::exists(name)) return bytes;
  bytes = fileBytes(name.string());
  return bytes;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The program with its keys on a pipe and its screen in a file, so that it
// never waits for the test to read.
class ProgramToKill {
 public:
  ProgramToKill(const std::string& directory, const fs::path& screen, const std::string& keys) {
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
    // The whole day fits in the pipe at once.
    [[maybe_unused]] ssize_t typed = ::write(input[1], keys.data(), keys.size());
    ::close(input[1]);
  }
  ~ProgramToKill() { kill(); }

  bool started() const { return pid_ > 0; }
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
  pid_t pid_ = -1;
};

// Waits until `screen` shows `text` for the `nth` time (1 the first).
bool waitUntilShown(const fs::path& screen, const std::string& text, std::size_t nth) {
  auto deadline = Clock::now() + kProgramTimeout;
  while (Clock::now() < deadline) {
    if (count(contents(screen), text) >= nth) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return false;
}

TEST(CrashTest, EveryCardConfirmedBeforeASigkillIsRecovered) {
  const std::vector<Step> day = scriptedDay();
  const std::vector<std::string> expected = expectedSaves(day);
  const std::string keys = typedLines(keysOf(day, day.size()));
  // The checkpoints whose save the automatic backups and the menu's save
  // write, by file name.
  const std::map<std::string, std::size_t> saves = {{"20", 20}, {"DAY1", 25}, {"40", 41}};
  ASSERT_EQ(43u, expected.size());

  // An undisturbed day: how long it takes, and the last card recovered.
  WorkDirectory whole;
  WorkDirectory screens;
  const fs::path screen = fs::path(screens.path()) / "screen";
  auto started = Clock::now();
  fs::remove(screen);
  {
    ProgramToKill program(whole.path(), screen, keys);
    ASSERT_TRUE(program.started());
    ASSERT_TRUE(waitUntilShown(screen, kMenuPrompt + "10", 1)) << contents(screen);
  }
  const auto dayLength =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
  PipedRun recovered = runPiped({"recover", "OUT"}, "", whole.path());
  ASSERT_TRUE(exitedWith(recovered.status, 0)) << recovered.err;
  EXPECT_EQ("RECOVERED 41 CARDS OF CRASH CUP, LAST CARD PLAYER 41 AT ", recovered.out.substr(0, 56));
  EXPECT_EQ(expected.back(), contents(fs::path(whole.path()) / "OUT"));
  for (const auto& [name, checkpoint] : saves) {
    EXPECT_EQ(expected[checkpoint], contents(fs::path(whole.path()) / name)) << name;
  }
  // Choice 5 loads the recovered file, and a save of it is the same file.
  PipedRun again = runPiped({}, typedLines({"5", "OUT", "4", "AGAIN", "10"}), whole.path());
  EXPECT_EQ(expected.back(), contents(fs::path(whole.path()) / "AGAIN"));

  std::mt19937 random(20261224);
  struct Moment {
    std::string after;  // killed a moment after this is shown the nth time
    std::size_t nth;    // (0: at once)
  };
  const std::vector<Moment> saving = {
      {kSavePrompt, 1},      // the backup at player 20
      {kSavePrompt, 2},      // the save of DAY1
      {kRetrievePrompt, 1},  // the retrieve of DAY1
      {kSavePrompt, 3},      // the backup at player 40
  };
  std::size_t killed = 0;
  std::size_t inSave = 0;
  for (int run = 0; run < 80; ++run) {
    // A third of the runs at any time of the day, a third a moment after a
    // card's result (while the next card is typed), a third at a save or
    // the retrieve.
    Moment moment{"", 0};
    if (run % 3 == 1) moment = {"HANDICAP", random() % (expected.size() - 1)};
    if (run % 3 == 2) moment = saving[random() % saving.size()];
    WorkDirectory directory;
    fs::remove(screen);  // nothing of the run before may be taken for this one's
    {
      ProgramToKill program(directory.path(), screen, keys);
      ASSERT_TRUE(program.started());
      std::chrono::microseconds wait;
      if (moment.after.empty()) {
        // Anywhere from the start to the end of an undisturbed day.
        wait = std::chrono::microseconds(random() % (dayLength.count() + 1));
      } else {
        ASSERT_TRUE(waitUntilShown(screen, moment.after, moment.nth)) << run;
        wait = std::chrono::microseconds(random() % 400);
      }
      std::this_thread::sleep_for(wait);
      if (program.kill()) ++killed;
    }

    // The cards whose handicap and net score were on the screen; the next
    // may have been journaled in the moment before its result was shown.
    const std::size_t shown = count(contents(screen), "HANDICAP");
    PipedRun recover = runPiped({"recover", "OUT"}, "", directory.path());
    const std::string out = contents(fs::path(directory.path()) / "OUT");
    if (exitedWith(recover.status, 2)) {
      // Killed before the setup was on the disk.
      EXPECT_EQ(0u, shown) << run;
      EXPECT_EQ("callaway recover: no journal in this directory\n", recover.err) << run;
    } else {
      ASSERT_TRUE(exitedWith(recover.status, 0)) << run << ": " << recover.err;
      ASSERT_LT(shown, expected.size()) << run;
      bool asShown = out == expected[shown];
      bool oneMore = shown + 1 < expected.size() && out == expected[shown + 1];
      EXPECT_TRUE(asShown || oneMore) << run << ": " << shown << " shown, recovered\n" << out;
    }
    // A save killed while it wrote its temporary file.
    for (const auto& entry : fs::directory_iterator(directory.path())) {
      std::string name = entry.path().filename().string();
      if (name.starts_with(".") && !name.starts_with(".callaway.journal")) ++inSave;
    }
    // A backup or a save is there whole, or not at all.
    for (const auto& [name, checkpoint] : saves) {
      fs::path file = fs::path(directory.path()) / name;
      if (fs::exists(file)) {
        EXPECT_EQ(expected[checkpoint], contents(file)) << run << " " << name;
      }
    }
  }
  // The seed makes the moments the same each run; nearly all land in the day.
  EXPECT_GE(killed, 70u);
  EXPECT_GE(inSave, 5u);
}

}  // namespace
