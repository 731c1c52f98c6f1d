#include "scoring/enter_scores.h"

#include <array>
#include <string>

#include "input/input_values.h"
#include "input/notice.h"
#include "io/print_items.h"
#include "model/card.h"
#include "model/holes.h"
#include "model/rounding.h"
#include "program/journal_writer.h"
#include "program/tournament_ready.h"
#include "scoring/callaway.h"
#include "scoring/hole_score_limit.h"
#include "storage/save_tournament.h"
#include "storage/tournament_file.h"
#include "text/number_syntax.h"
#include "text/number_text.h"

namespace {

constexpr const char* kNumberPrompt = "PLAYER NUMBER  (END - TO EXIT)  ";
constexpr const char* kNamePrompt = "ENTER PLAYER`S NAME ('END' TO STOP, 'NO' = NO CHANGE) ";
constexpr const char* kClassLine1 = " 1 = MENS MEMBER       2 = MENS GUEST   ";
constexpr const char* kClassLine2 = " 3 = LADIES MEMBER     4 = LADIES GUEST ";
constexpr const char* kClassPrompt = "PLAYER CODE:  ";
constexpr const char* kFirstConfirmation = "IS THE ABOVE ENTRY CORRECT?  (Y/N)  [S=STOP]  ";
constexpr const char* kHolesHeading = "ENTER THE SCORES BY HOLE:  (-1 TO CORRECT ERROR)";
constexpr const char* kSecondConfirmation = " CORRECT? (Y/N) ";
constexpr const char* kFinalRefused = "FINAL MARKS THE END OF THE FILE: TYPE ANOTHER NAME";
constexpr const char* kScoreRefused =
    "THE CARD'S TOTALS CANNOT HOLD THAT SCORE: TYPE THE HOLE AGAIN";

// Whether a player number or `slot` value addresses a player's slot: its
// nearest whole number lies from 1 to slotLimit. Slot 0 is never a
// player's: no save holds it. Compared as a float, so that a number far
// beyond any slot is never converted to int.
bool addressesSlot(const PlayerTable& players, float number) {
  float s = wholeNumber(number);
  return s >= 1 && s <= static_cast<float>(players.slotLimit);
}

// The table slot that a number for which addressesSlot holds addresses.
int slotOf(float number) { return static_cast<int>(wholeNumber(number)); }

// The player numbers the tables have room for, for the messages that name
// them: "FROM 1 TO 125".
std::string slotRange(const PlayerTable& players) {
  return "FROM 1 TO" + numberText(static_cast<float>(players.slotLimit));
}

// Stores the stop mark as the name of slot `s`, unless the slot holds a
// card: a player's name is never lost to the mark.
void markStop(PlayerTable& players, int s) {
  if (!players.holdsCard(s)) players.playerName[s] = kEndMark;
}

// Asks for the first player number until one addresses a slot of the
// tables, and makes it the current slot (the slot's number is set when its
// player line is shown). False when the operator stops with "END" instead.
bool choosePlayer(Program& program) {
  State& state = program.state;
  PlayerTable& players = state.players;
  for (;;) {
    std::string answer = inputText(program.console(), kNumberPrompt);
    if (answer == kEndMark) {
      // Before the first card of the run, slot is still 0: nothing to mark.
      if (addressesSlot(players, state.slot)) markStop(players, slotOf(state.slot));
      return false;
    }
    float number = textToNumber(answer);
    if (addressesSlot(players, number)) {
      state.slot = number;
      return true;
    }
    // Nothing has changed yet; the operator types the number again.
    print(program.screen).text("PLAYER NUMBER MUST BE " + slotRange(players)).endLine();
  }
}

// Shows the class lines and the code prompt until a code from 1 to 4 is
// typed; every code typed is stored, as typed, in slot `s`.
void askClassCode(Program& program, int s) {
  PlayerTable& players = program.state.players;
  do {
    print(program.screen).text(kClassLine1).endLine();
    print(program.screen).text(kClassLine2).zone();
    players.classCode[s] = inputNumber(program.console(), kClassPrompt);
  } while (players.classCode[s] < 1 || players.classCode[s] > 4);
}

enum class Identity { kConfirmed, kStop };

// The name, the class and the first confirmation of slot `s`; "N" at the
// confirmation asks for the name again without a new player line. The
// closing record's name is refused: a card of that name would end every
// later retrieve of the file at it. A stop puts slot `s` back as `before`
// (and then marks it, for "END" and "S").
Identity askIdentity(Program& program, int s, const Card& before) {
  State& state = program.state;
  PlayerTable& players = state.players;
  for (;;) {
    std::string name = inputText(program.console(), kNamePrompt);
    if (name == "NO") {
      putCardInSlot(players, s, before);
      return Identity::kStop;
    }
    if (readsBackAsClosingRecord(name)) {
      print(program.screen).text(kFinalRefused).endLine();
      continue;
    }
    if (name == kEndMark) {
      putCardInSlot(players, s, before);
      markStop(players, s);
      return Identity::kStop;
    }
    players.playerName[s] = name;
    askClassCode(program, s);
    lookUpClassName(players, state.slot, program.className);
    std::string answer = inputText(program.console(), kFirstConfirmation);
    if (answer == "S") {
      putCardInSlot(players, s, before);
      markStop(players, s);
      return Identity::kStop;
    }
    if (answer != "N") return Identity::kConfirmed;
  }
}

// Reads the score of hole `h` into `score` until it is one the card's
// totals can hold (or -1); a refused score is never stored.
float askHoleScore(Program& program, HoleScores& score, int h) {
  for (;;) {
    print(program.screen).text("HOLE: ").number(static_cast<float>(h));
    float typed = inputNumber(program.console(), "", true);
    if (typed == -1) return typed;
    score[h] = typed;
    if (totalsFitTheFile(score, h)) return typed;
    score[h] = 0;
    print(program.screen).text(kScoreRefused).endLine();
  }
}

// Clears the card of slot `s` and reads its 18 hole scores; a score of -1
// starts again at hole 1. Then adds up the nines and the gross and shows
// them.
void enterCard(Program& program, int s) {
  PlayerTable& players = program.state.players;
  players.frontNine[s] = players.backNine[s] = players.grossScore[s] = 0;
  players.handicap[s] = players.netScore[s] = 0;
  HoleScores& score = players.holeScore[s];
  for (int h = 1; h <= kHoles; ++h) score[h] = 0;

  print(program.screen).text(kHolesHeading).endLine();
  for (int h = 1; h <= kHoles; ++h) {
    score[h] = askHoleScore(program, score, h);
    if (score[h] == -1) h = 0;
  }

  HoleTotals totals = holeTotals(score);
  players.frontNine[s] = totals.frontNine;
  players.backNine[s] = totals.backNine;
  players.grossScore[s] = totals.grossScore;
  print(program.screen)
      .text(" SCORE FOR FRONT 9 = ")
      .number(players.frontNine[s])
      .text("  FOR BACK  9 = ")
      .number(players.backNine[s])
      .text(" FOR COURSE  = ")
      .number(players.grossScore[s])
      .endLine();
}

// The deduction that the Callaway computation made, and the card's handicap
// and net score.
void showResult(Program& program, int s, const CallawayDisplay& shown) {
  PrintStatement line = print(program.screen);
  line.text("DEDUCT").number(shown.holesToDeduct).text(" BAD HOLES ");
  int taken = static_cast<int>(roundHalfUp(shown.holesToDeduct));
  for (int i = 1; i <= taken && i < static_cast<int>(shown.deductedHoles.size()); ++i) {
    line.number(shown.deductedHoles[i]);
  }
  line.text("=").number(shown.deductedTotal).text(" ADJUSTMENT ").number(shown.adjustment);
  line.endLine();

  const PlayerTable& players = program.state.players;
  print(program.screen)
      .tab(50)
      .text("HANDICAP")
      .number(players.handicap[s])
      .text("NET SCORE")
      .number(players.netScore[s])
      .endLine();
}

}  // namespace

void enterScores(Program& program) {
  program.screen.clearScreen();
  if (!tournamentReady(program)) return;
  if (!choosePlayer(program)) return;

  State& state = program.state;
  PlayerTable& players = state.players;
  // The slot as it stood before this card, taken when the card starts (the
  // player line after "N" at the second confirmation shows the same card
  // again) and put back when the card is left or stopped: only a scored
  // card changes a slot.
  int started = -1;
  Card before;
  for (;;) {
    int s = slotOf(state.slot);
    // Whatever this card does to the slot, the next save writes it again.
    players.changes.mark(s);
    if (started != s) {
      before = cardInSlot(players, s);
      // A number with a fraction can address a player's slot; a card left
      // there keeps its own number, the one its journal entry holds. An
      // empty slot keeps the number shown, which a closing record after
      // it gives.
      if (!holdsCard(before)) before.playerNumber = state.slot;
    }
    started = s;
    players.playerNumber[s] = state.slot;
    print(program.screen)
        .text("PLAYER # ")
        .number(players.playerNumber[s])
        .text("IS ")
        .text(players.playerName[s])
        .endLine();
    // The slot counts as shown from here on, even when it gets no card.
    if (state.slot > state.tournament.lastSlot) state.tournament.lastSlot = state.slot;

    if (askIdentity(program, s, before) == Identity::kStop) return;
    enterCard(program, s);

    print(program.screen)
        .text("ARE THE ENTRIES FOR ")
        .text(program.className)
        .text(players.playerName[s]);
    if (inputText(program.console(), kSecondConfirmation) == "N") continue;
    started = -1;

    CallawayDisplay shown = computeCallawayHandicap(state);
    // On the disk before the operator sees the result.
    IoStatus journaled = journalCard(program, s);
    showResult(program, s, shown);
    showJournalStatus(program, journaled);

    // A backup at every twentieth player number (and at 0).
    float p = players.playerNumber[s];
    if (intOf(p / 20) == p / 20) saveTournament(program);

    float next = state.slot + 1;
    if (!addressesSlot(players, next)) {
      showNotice(program.console(),
                 "THE TOURNAMENT IS FULL: PLAYER NUMBERS GO " + slotRange(players));
      return;
    }
    state.slot = next;
  }
}
