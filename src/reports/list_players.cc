#include "reports/list_players.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "input/input_values.h"
#include "input/notice.h"
#include "io/clock_text.h"
#include "io/print_items.h"
#include "io/print_job.h"
#include "model/holes.h"
#include "model/rounding.h"
#include "program/tournament_ready.h"

namespace {

constexpr std::string_view kNumberField = "###";
constexpr std::string_view kScoreField = "####";
constexpr std::string_view kGapField = "\\  \\";
constexpr std::string_view kNameField = "\\                 \\";  // 19 wide
constexpr std::string_view kClassField = "\\             \\";     // 15 wide

constexpr std::string_view kHeading =
    " #       NAME               CODE            1   2   3   4   5   6   7   8   9   10  11  12"
    "  13  14  15  16  17  18     F9  B9  GR  HND NET";

// The five totals close both entries.
void printTotals(PrintStatement& line, const PlayerTable& players, int s) {
  line.text("    ")
      .field(kScoreField, players.frontNine[s])
      .field(kScoreField, players.backNine[s])
      .field(kScoreField, players.grossScore[s])
      .field(kScoreField, players.handicap[s])
      .field(kScoreField, players.netScore[s]);
}

// Two screen lines: the first ends after hole 13 in column 78, so the tab to
// column 10 starts the second, with the class label, holes 14 to 18 and the
// totals.
void showEntry(Program& program, int s) {
  const PlayerTable& players = program.state.players;
  PrintStatement line = print(program.screen);
  line.field(kNumberField, players.playerNumber[s])
      .field(kGapField, " ")
      .field(kNameField, players.playerName[s]);
  for (int h = 1; h <= 13; ++h) line.field(kScoreField, players.holeScore[s][h]);
  line.tab(10).field(kClassField, program.className).tab(27);
  for (int h = 14; h <= kHoles; ++h) line.field(kScoreField, players.holeScore[s][h]);
  printTotals(line, players, s);
  line.endLine();
}

// One entry of 137 characters; the printer breaks it after the 80th.
void printEntry(Program& program, int s) {
  const PlayerTable& players = program.state.players;
  PrintStatement line = print(program.printer);
  line.field(kNumberField, players.playerNumber[s])
      .field(kGapField, " ")
      .field(kNameField, players.playerName[s])
      .field(kClassField, program.className);
  for (int h = 1; h <= kHoles; ++h) line.field(kScoreField, players.holeScore[s][h]);
  printTotals(line, players, s);
  line.endLine();
}

void printTitleAndHeading(Program& program) {
  const Tournament& t = program.state.tournament;
  OutputDevice& printer = program.printer;
  printer.endLine();
  print(printer)
      .tab(10)
      .text(t.tournamentTitle)
      .text(" AT ")
      .text(t.courseName)
      .text(" ON ")
      .text(dateText(program.clock.now()))
      .endLine();
  print(printer).text(kHeading).endLine();
}

}  // namespace

void listPlayers(Program& program, ListingTarget target) {
  if (!tournamentReady(program)) return;
  static constexpr ValueType kRange[] = {ValueType::kNumber, ValueType::kNumber};
  std::vector<Value> range = inputValues(
      program.console(), "ENTER FIRST AND LAST PLAYER NUMBER YOU WISH TO SEE:   ", false, kRange);
  // The counter steps by 1 from the typed first number; values that address
  // no slot of the tables (below -0.5, or rounding above slotLimit) are
  // passed over. The range is first brought within the tables in whole
  // steps, which also bounds the loop for any numbers typed.
  const PlayerTable& players = program.state.players;
  float listFrom = range[0].number;
  float listTo = std::min(range[1].number, static_cast<float>(players.slotLimit) + 1);
  if (listFrom < -0.5f) listFrom += std::ceil(-0.5f - listFrom);
  program.screen.clearScreen();
  PrintJob job(program.printer);
  for (float counter = listFrom; counter <= listTo; counter += 1) {
    float slot = wholeNumber(counter);
    if (slot < 0 || slot > static_cast<float>(players.slotLimit)) continue;
    int s = static_cast<int>(slot);
    if (players.playerName[s] == kFinalMark) continue;
    if (!players.holdsCard(s)) continue;
    if (target == ListingTarget::kScreen) {
      lookUpClassName(players, counter, program.className);
      showEntry(program, s);
    } else if (target == ListingTarget::kPrinter) {
      lookUpClassName(players, counter, program.className);
      // The title and the heading come only when the counter is exactly 1:
      // a range typed from 0.6 lists slot 1 without them.
      if (counter == 1) printTitleAndHeading(program);
      printEntry(program, s);
      if (IoStatus status = program.printer.takeError(); !status.isOk()) {
        showError(program.console(), status);
        return;
      }
    }
  }
  job.end();
  // The listing on the disk is the last of its printer errors.
  if (IoStatus status = program.printer.takeError(); !status.isOk()) {
    showError(program.console(), status);
    return;
  }
  program.screen.endLine();
  inputText(program.console(), "PRESS RETURN TO CONTINUE");
}
