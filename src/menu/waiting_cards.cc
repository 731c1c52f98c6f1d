/*
 * Replays the card journal at the start and tells the user how to recover cards that are in no
 * save. showWaitingCards feeds the journal to the replay, looks for a tournament file that already
 * holds the waiting cards, and prints the lines of waitingCardsLines only when there is none. The
 * journal and the files are only read.
 */
#include "menu/waiting_cards.h"

#include <algorithm>

#include "input/notice.h"
#include "io/print_items.h"
#include "results/cards.h"
#include "storage/read_tournament_file.h"

std::vector<std::string> waitingCardsLines(const UnsavedCards& unsaved) {
  std::string cards = cardCount(static_cast<std::size_t>(unsaved.cards));
  if (!unsaved.tournamentTitle.empty()) cards += " OF " + unsaved.tournamentTitle;
  return {
      cards + (unsaved.cards == 1 ? " IS" : " ARE") + " IN THE CARD JOURNAL AND IN NO SAVE.",
      "THE LAST WAS CONFIRMED ON " + unsaved.lastCardDate + " AT " + unsaved.lastCardTime + ".",
      "TO GET THEM BACK, LEAVE WITH 10 AND TYPE IN THIS DIRECTORY:",
      "    callaway recover",
      "THEN START callaway AND RETRIEVE (5) THE FILE RECOVER.",
  };
}

namespace {

// Whether one tournament file in the directory holds every card in
// `waiting`: one that `callaway recover` wrote, or a save the journal could
// not record.
bool aFileHoldsThem(Program& program, const std::vector<Card>& waiting) {
  DirectoryContents contents;
  // A directory that can't be listed counts as holding nothing, so the cards are still announced.
  if (!program.files.listDirectory(contents).isOk()) return false;
  for (const DirectoryEntry& entry : contents.entries) {
    if (entry.isDirectory) continue;
    TournamentFile file;
    if (!readTournamentFile(program.files, entry.name, file).isOk()) continue;
    // One file must hold all the cards, bit for bit; cards spread over two files don't count.
    bool all = std::all_of(waiting.begin(), waiting.end(), [&file](const Card& card) {
      return std::any_of(file.records.begin(), file.records.end(),
                         [&card](const PlayerRecord& record) { return sameCard(record, card); });
    });
    if (all) return true;
  }
  return false;
}

}  // namespace

void showWaitingCards(Program& program) {
  // A piece at a time: a long day's journal is never in memory whole.
  UnsavedCardsReplay replay(existsIn(program.files));
  if (!program.journal
           .readPieces(0, [&replay](std::string_view piece) { return replay.take(piece); })
           .isOk()) {
    // A journal that can't be read through shows nothing, and the start goes on to the menu.
    return;
  }
  UnsavedCards unsaved = replay.finish();
  // The count is tested first, so the directory is searched only when cards wait.
  if (unsaved.cards == 0 || aFileHoldsThem(program, unsaved.waiting)) return;
  program.screen.clearScreen();
  std::vector<std::string> lines = waitingCardsLines(unsaved);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) print(program.screen).text(lines[i]).endLine();
  showNotice(program.console(), lines.back());
}
