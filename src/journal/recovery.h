// What `callaway recover` makes of a journal: the tournament file it
// writes, the line that says what was recovered, and the lines of --list.
#ifndef CALLAWAY_JOURNAL_RECOVERY_H_
#define CALLAWAY_JOURNAL_RECOVERY_H_

#include <string>

#include "journal/journal_reader.h"

// The bytes a save of the recovered tournament writes: the file of
// tournamentFileOf, by the save's own writer. Needs recovered tables
// (recovery.state.players.exists()).
std::string recoveredFile(const JournalRecovery& recovery);

// "RECOVERED 37 CARDS OF SPRING OPEN, LAST CARD PLAYER 37 AT 14:02:11";
// without a card confirmed only "RECOVERED 0 CARDS OF SPRING OPEN" ("1
// CARD" for one).
std::string recoveryMessage(const JournalRecovery& recovery);

// The line of --list for journal `number` (1 the current one): "1  SPRING
// OPEN, 37 CARDS, LAST CARD 12-24-2026 14:02:11", with "NO CARD YET" for a
// tournament without cards, "NO TOURNAMENT YET" before any whole setup or
// retrieve, ", LAST ENTRY CUT" after a journal whose last entry was cut, and
// "NOT A JOURNAL" when `isJournal` is false.
std::string journalListLine(int number, bool isJournal, const JournalRecovery& recovery);

#endif  // CALLAWAY_JOURNAL_RECOVERY_H_
