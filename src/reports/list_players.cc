#include "reports/list_players.h"

#include <algorithm>
#include <cmath>
#include <string>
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
#include "text/format_field.h"

namespace {

constexpr std::string_view kNumberField = "###";
constexpr std::string_view kScoreField = "####";
constexpr std::string_view kGapField = "\\  \\";
constexpr std::string_view kNameField = "\\                 \\";  // 19 wide
constexpr std::string_view kClassField = "\\             \\";     // 15 wide

constexpr std::string_view kHeading =
    " #       NAME               CODE            1   2   3   4   5   6   7   8   9   10  11  12"
    "  13  14  15  16  17  18     F9  B9  GR  HND NET";

// Appends the score fields of holes `first` to `last` to `row`.
void appendHoles(std::string& row, const PlayerTable& players, int s, int first, int last) {
  for (int h = first; h <= last; ++h) appendFormatField(row, kScoreField, players.holeScore[s][h]);
}

// The five totals close both entries. The fields of an entry are composed
// into `row` and written a run at a time: a listing has thousands.
void printTotals(PrintStatement& line, const PlayerTable& players, int s, std::string& row) {
  row.clear();
  for (float total : {players.frontNine[s], players.backNine[s], players.grossScore[s],
                      players.handicap[s], players.netScore[s]}) {
    appendFormatField(row, kScoreField, total);
  }
  line.text("    ").fields(row);
}

// The player number, the gap and the name that begin both entries.
void appendPlayer(std::string& row, const PlayerTable& players, int s) {
  row.clear();
  appendFormatField(row, kNumberField, players.playerNumber[s]);
  appendFormatField(row, kGapField, " ");
  appendFormatField(row, kNameField, players.playerName[s]);
}

// Two screen lines: the first ends after hole 13 in column 78, so the tab to
// column 10 starts the second, with the class label, holes 14 to 18 and the
// totals.
void showEntry(Program& program, int s, std::string& row) {
  const PlayerTable& players = program.state.players;
  PrintStatement line = print(program.screen);
  appendPlayer(row, players, s);
  appendHoles(row, players, s, 1, 13);
  line.fields(row).tab(10).field(kClassField, program.className).tab(27);
  row.clear();
  appendHoles(row, players, s, 14, kHoles);
  line.fields(row);
  printTotals(line, players, s, row);
  line.endLine();
}

// One entry of 137 characters; the printer breaks it after the 80th.
void printEntry(Program& program, int s, std::string& row) {
  const PlayerTable& players = program.state.players;
  PrintStatement line = print(program.printer);
  appendPlayer(row, players, s);
  appendFormatField(row, kClassField, program.className);
  appendHoles(row, players, s, 1, kHoles);
  line.fields(row);
  printTotals(line, players, s, row);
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
  std::string row;
  for (float counter = listFrom; counter <= listTo; counter += 1) {
    float slot = wholeNumber(counter);
    if (slot < 0 || slot > static_cast<float>(players.slotLimit)) continue;
    int s = static_cast<int>(slot);
    if (players.playerName[s] == kFinalMark) continue;
    if (!players.holdsCard(s)) continue;
    if (target == ListingTarget::kScreen) {
      lookUpClassName(players, counter, program.className);
      showEntry(program, s, row);
    } else if (target == ListingTarget::kPrinter) {
      lookUpClassName(players, counter, program.className);
      // The title and the heading come only when the counter is exactly 1:
      // a range typed from 0.6 lists slot 1 without them.
      if (counter == 1) printTitleAndHeading(program);
      printEntry(program, s, row);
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
