/*
 * Turns a finished JournalRecovery into the bytes of a tournament file or a line of text; each
 * function only reads the recovery, and nothing is kept between calls.
 */
#include "journal/recovery.h"

#include "io/text_file.h"
#include "storage/tournament_file.h"
#include "text/number_text.h"

namespace {

std::string cardsText(int cards) {
  return std::to_string(cards) + (cards == 1 ? " CARD" : " CARDS");
}

}  // namespace

std::string recoveredFile(const JournalRecovery& recovery) {
  TextFileWriter writer;
  writeTournament(writer.device(), tournamentFileOf(recovery.state));
  writer.device().flush();
  return writer.bytes();
}

std::string recoveryMessage(const JournalRecovery& recovery) {
  std::string message =
      "RECOVERED " + cardsText(recovery.cards) + " OF " + recovery.state.tournament.tournamentTitle;
  // The flag decides, not the number: player 0 can be the last card, and a retrieve can leave
  // cards with none confirmed.
  if (recovery.hasLastCard) {
    // The number as the player line shows it, without its sign position.
    message +=
        ", LAST CARD PLAYER" + numberText(recovery.lastCardPlayer) + " AT " + recovery.lastCardTime;
  }
  return message;
}

std::string journalListLine(int number, bool isJournal, const JournalRecovery& recovery) {
  std::string line = std::to_string(number) + "  ";
  // Must come before the tables are checked: bytes that are no journal give no tables either and
  // would read as NO TOURNAMENT YET.
  if (!isJournal) return line + "NOT A JOURNAL";
  if (!recovery.state.players.exists()) {
    line += "NO TOURNAMENT YET";
  } else {
    line += recovery.state.tournament.tournamentTitle + ", " + cardsText(recovery.cards);
    if (recovery.hasLastCard) {
      line += ", LAST CARD " + recovery.lastCardDate + " " + recovery.lastCardTime;
    } else {
      line += ", NO CARD YET";
    }
  }
  if (recovery.cutAtEnd) line += ", LAST ENTRY CUT";
  return line;
}
