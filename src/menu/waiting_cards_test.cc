#include "menu/waiting_cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/run_program.h"
#include "testing/screen_texts.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kMenuHeader = " AT  WITH  0 PLAYERS MAXIMUM";

// The journal of SPRING OPEN's three cards (14:02:11), and after them
// `after` typed at the menu.
std::string journalWith(const Lines& after) {
  ScriptedSession session;
  session.clock.time = {2026, 12, 24, 14, 2, 11};
  session.keyboard.type(springOpenKeys());
  session.keyboard.type(after);
  session.run();
  return session.journal.journals.at(0);
}

// A start with nothing to recover shows the menu as before; a start after
// cards no save holds shows what waits first, then the menu.
TEST(WaitingCardsTest, TheStartSaysWhatWaitsToBeRecovered) {
  const Lines waiting = {
      "3 CARDS OF SPRING OPEN ARE IN THE CARD JOURNAL AND IN NO SAVE.",
      "THE LAST WAS CONFIRMED ON 12-24-2026 AT 14:02:11.",
      "TO GET THEM BACK, LEAVE WITH 10 AND TYPE IN THIS DIRECTORY:",
      "    callaway recover",
      "THEN START callaway AND RETRIEVE (5) THE FILE RECOVER.",
      "",
      kPressReturn,
  };
  struct Case {
    const char* what;
    std::vector<std::string> journals;
    std::vector<std::string> files;  // in the directory
    bool shown;
  } cases[] = {
      {"no journal", {}, {}, false},
      {"three cards, no save", {journalWith({})}, {}, true},
      {"three cards saved", {journalWith({"4", "DAY1"})}, {"DAY1"}, false},
      {"three cards saved, the save removed since", {journalWith({"4", "DAY1"})}, {}, true},
      {"only an earlier journal holds them", {"CALLAWAY JOURNAL 1\n", journalWith({})}, {}, false},
      {"not a journal", {"SPRING OPEN, 10 ,"}, {}, false},
      // What recover writes holds them, though the journal has no save of it.
      {"three cards, and a file that holds them", {journalWith({})}, {"RECOVER"}, false},
  };
  for (const Case& c : cases) {
    ScriptedSession session;
    session.journal.journals = c.journals;
    for (const std::string& name : c.files) session.files.files[name] = springOpenFile();
    // A file that is not a tournament, and one without the cards, hold nothing.
    session.files.files["NOTES"] = "not a tournament";
    session.files.files["EMPTY"] = "T, 10 ,C, 72 ," + parFields() + " 0 ,FINAL, 0 \r\n";
    session.keyboard.type({"", "10"});
    EXPECT_EQ(0, startProgram(session.program)) << c.what;

    // The empty line answers the screen of what waits, or else the menu,
    // which comes again.
    std::vector<Lines> shown = session.screens();
    ASSERT_EQ(2u, shown.size()) << c.what;
    if (c.shown) {
      EXPECT_EQ(waiting, shown[0]) << c.what;
    } else {
      EXPECT_EQ(kMenuHeader, shown[0][0]) << c.what;
    }
    EXPECT_EQ(kMenuHeader, shown[1][0]) << c.what;
    // Nothing changes: the journals stay as they were.
    EXPECT_EQ(c.journals, session.journal.journals) << c.what;
  }
}

TEST(WaitingCardsTest, OneCardAndATournamentWithoutTitle) {
  UnsavedCards one;
  one.isJournal = true;
  one.tournamentTitle = "";
  one.cards = 1;
  one.lastCardDate = "12-24-2026";
  one.lastCardTime = "09:00:00";
  EXPECT_EQ("1 CARD IS IN THE CARD JOURNAL AND IN NO SAVE.", waitingCardsLines(one)[0]);
  one.tournamentTitle = "CUP";
  EXPECT_EQ("1 CARD OF CUP IS IN THE CARD JOURNAL AND IN NO SAVE.", waitingCardsLines(one)[0]);
}

}  // namespace
