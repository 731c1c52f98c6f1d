// The built program on a pipe whose input ends while it waits at each kind
// of prompt: it ends with status 0 at once, without writing anything, and
// the tournament file in its directory stays whole and readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "e2e/program_process.h"
#include "model/holes.h"
#include "testing/screen_texts.h"
#include "testing/tournament_fixture.h"

namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// The last screen line, still open at the prompt.
std::string lastLine(const std::string& out) {
  std::size_t end = out.rfind('\n');
  return end == std::string::npos ? out : out.substr(end + 1);
}

// Player 20's card: its save prompt comes after it.
Lines cardOfPlayer20() {
  Lines keys = {"3", "20", "DAN", "4", "Y"};
  for (int h = 1; h <= kHoles; ++h) keys.push_back("5");
  keys.push_back("Y");
  return keys;
}

TEST(EndOfInputTest, AtEveryKindOfPromptTheProgramEndsAndTheFileStaysWhole) {
  const Lines retrieved = {"5", "DAY1"};
  const Lines setup = springOpenSetupKeys();  // "2", title, players, course, par, 18 pars
  Lines holes = concat({retrieved, {"3", "6", "DAN", "4", "Y"}});
  struct Case {
    const char* what;
    Lines keys;
    std::string prompt;  // the last line shown
  } cases[] = {
      {"menu", {}, "ENTER YOUR SELECTION:   "},
      {"menu after a rejected answer", {"abc"}, "ENTER YOUR SELECTION:   "},
      {"instructions", {"1"}, std::string(49, ' ') + "Press RETURN TO CONTINUE  "},
      {"setup title", {"2"}, "THE TITLE OF YOUR TOURNAMENT:       "},
      {"setup number of players", {"2", "SPRING OPEN"}, "NUMBER OF PLAYERS:                  "},
      {"setup number after Redo from start",
       {"2", "SPRING OPEN", "8X"},
       "NUMBER OF PLAYERS:                  "},
      {"setup course name",
       {setup.begin(), setup.begin() + 3},
       "NAME OF THE COURSE:                 "},
      {"setup course par", {setup.begin(), setup.begin() + 4}, "THE PAR FOR THE COURSE:         "},
      {"setup hole par", {setup.begin(), setup.begin() + 10}, " 6   "},
      {"score entry number", concat({retrieved, {"3"}}),
       "\fPLAYER NUMBER  (END - TO EXIT)  "},  // on a cleared screen
      {"score entry name", concat({retrieved, {"3", "6"}}), kNamePrompt},
      {"score entry class", concat({retrieved, {"3", "6", "DAN"}}),
       " 3 = LADIES MEMBER     4 = LADIES GUEST   PLAYER CODE:  "},
      {"score entry class asked again", concat({retrieved, {"3", "6", "DAN", "7"}}),
       " 3 = LADIES MEMBER     4 = LADIES GUEST   PLAYER CODE:  "},
      {"score entry first confirmation", concat({retrieved, {"3", "6", "DAN", "4"}}),
       "IS THE ABOVE ENTRY CORRECT?  (Y/N)  [S=STOP]  "},
      {"first hole", holes, "HOLE:  1 ? "},
      {"a later hole", concat({holes, {"5", "4"}}), "HOLE:  3 ? "},
      {"hole after -1", concat({holes, {"5", "-1"}}), "HOLE:  1 ? "},
      {"hole after Redo from start", concat({holes, {"5", "4X"}}), "? "},
      {"score entry second confirmation", concat({holes, Lines(18, "5")}),
       "ARE THE ENTRIES FOR  LADIES GUEST  DAN CORRECT? (Y/N) "},
      {"save prompt after player 20", concat({retrieved, cardOfPlayer20()}),
       "ENTER THE FILENAME TO BE STORED:   "},
      {"save prompt", concat({retrieved, {"4"}}), "ENTER THE FILENAME TO BE STORED:   "},
      {"notice after a failed save", concat({retrieved, {"4", ""}}), kPressReturn},
      {"notice of a save before any tournament", {"4"}, kPressReturn},
      {"retrieve prompt", {"5"}, "SELECT YOUR FILE FROM ABOVE:   "},
      {"notice after a failed retrieve", {"5", "NOFILE"}, kPressReturn},
      {"listing range", concat({retrieved, {"6"}}),
       "ENTER FIRST AND LAST PLAYER NUMBER YOU WISH TO SEE:   "},
      {"listing range after Redo from start", concat({retrieved, {"6", "1 10"}}),
       "ENTER FIRST AND LAST PLAYER NUMBER YOU WISH TO SEE:   "},
      {"listing PRESS RETURN", concat({retrieved, {"6", "1,10"}}), kPressReturn},
      {"file list", {"9"}, "READY TO CONTINUE? - PRESS RETURN "},
  };
  for (const Case& c : cases) {
    WorkDirectory directory;
    fs::path dir = directory.path();
    { std::ofstream(dir / "DAY1", std::ios::binary) << springOpenFile(); }

    PipedRun run = runPiped({}, typedLines(c.keys), directory.path());

    EXPECT_TRUE(exitedWith(run.status, 0)) << c.what << ": " << run.status;
    EXPECT_EQ(c.prompt, lastLine(run.out)) << c.what;
    EXPECT_EQ("", run.err) << c.what;
    // A run that retrieved the file has journaled it.
    bool retrieves = std::search(c.keys.begin(), c.keys.end(), retrieved.begin(),
                                 retrieved.end()) != c.keys.end();
    std::set<std::string> names = {"DAY1"};
    if (retrieves) names.insert(".callaway.journal");
    EXPECT_EQ(names, namesIn(dir)) << c.what;
    EXPECT_EQ(springOpenFile(), fileBytes(dir / "DAY1")) << c.what;

    // A later run retrieves the file and saves it whole. After a card that
    // no save holds, it first says that the card waits to be recovered.
    bool cardWaits = run.out.find("HANDICAP") != std::string::npos;
    Lines later_keys = {"5", "DAY1", "4", "LATER", "10"};
    if (cardWaits) later_keys.insert(later_keys.begin(), "");
    PipedRun later = runPiped({}, typedLines(later_keys), directory.path());
    EXPECT_EQ(cardWaits,
              later.out.find("1 CARD OF SPRING OPEN IS IN THE CARD JOURNAL AND IN NO SAVE.") !=
                  std::string::npos)
        << c.what;
    EXPECT_TRUE(exitedWith(later.status, 0)) << c.what << ": " << later.status;
    EXPECT_EQ(springOpenFile(), fileBytes(dir / "LATER")) << c.what;
  }
}

}  // namespace
