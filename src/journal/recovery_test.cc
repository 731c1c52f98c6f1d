/*
 * Checks the file bytes, the message and the list line made from a recovery, first from a replayed
 * journal and then from recoveries built by hand for the cases that journal does not reach.
 */
#include "journal/recovery.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/tournament_fixture.h"

namespace {

TEST(RecoveryTest, TheFileAndTheMessageOfARecoveredDay) {
  JournalRecovery recovery;
  ASSERT_TRUE(replayJournal(springOpenJournal(), recovery));
  EXPECT_EQ(springOpenFile(), recoveredFile(recovery));
  // Three cards but player 4: the count is of cards held, the number is that of the last one
  // confirmed.
  EXPECT_EQ("RECOVERED 3 CARDS OF SPRING OPEN, LAST CARD PLAYER 4 AT 14:02:11",
            recoveryMessage(recovery));
  EXPECT_EQ("1  SPRING OPEN, 3 CARDS, LAST CARD 12-24-2026 14:02:11",
            journalListLine(1, true, recovery));
}

TEST(RecoveryTest, MessagesAndListLines) {
  JournalRecovery none;
  JournalRecovery setUp;
  makeTournament(setUp.state, "AUTUMN CUP", "OAK HILL", 8);
  JournalRecovery one = setUp;
  one.cards = 1;
  one.hasLastCard = true;
  // Zero with hasLastCard set: the message must still name player 0.
  one.lastCardPlayer = 0;
  one.lastCardDate = "12-24-2026";
  one.lastCardTime = "09:00:00";
  JournalRecovery cut = one;
  cut.cutAtEnd = true;
  struct Case {
    const char* what;
    // A reference, so the recoveries above must outlive the table.
    const JournalRecovery& recovery;
    bool isJournal;
    const char* message;
    const char* listLine;
  } cases[] = {
      {"set up, no card", setUp, true, "RECOVERED 0 CARDS OF AUTUMN CUP",
       "2  AUTUMN CUP, 0 CARDS, NO CARD YET"},
      {"one card, player 0", one, true,
       "RECOVERED 1 CARD OF AUTUMN CUP, LAST CARD PLAYER 0 AT 09:00:00",
       "2  AUTUMN CUP, 1 CARD, LAST CARD 12-24-2026 09:00:00"},
      {"last entry cut", cut, true,
       "RECOVERED 1 CARD OF AUTUMN CUP, LAST CARD PLAYER 0 AT 09:00:00",
       "2  AUTUMN CUP, 1 CARD, LAST CARD 12-24-2026 09:00:00, LAST ENTRY CUT"},
      {"no tournament", none, true, "RECOVERED 0 CARDS OF ", "2  NO TOURNAMENT YET"},
      {"not a journal", none, false, "RECOVERED 0 CARDS OF ", "2  NOT A JOURNAL"},
  };
  for (const Case& c : cases) {
    // Run for the last two cases as well, where the title is empty and the text stops after "OF ".
    EXPECT_EQ(c.message, recoveryMessage(c.recovery)) << c.what;
    EXPECT_EQ(c.listLine, journalListLine(2, c.isJournal, c.recovery)) << c.what;
  }
}

}  // namespace
