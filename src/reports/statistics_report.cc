#include "reports/statistics_report.h"

#include <string>

#include "input/notice.h"
#include "io/clock_text.h"
#include "io/print_items.h"
#include "io/print_job.h"
#include "model/player_class.h"
#include "program/tournament_ready.h"
#include "reports/class_statistics.h"

namespace {

// The values are printed from column 35, after leading texts of 18 to 28
// characters.
constexpr int kValueColumn = 35;

void printClassBlock(OutputDevice& printer, std::string_view label, const ClassStatistics& s) {
  printer.endLine();
  printer.endLine();
  print(printer).text(" SCORE FOR PLAYER CLASSIFICATION ").text(label).text("********").endLine();
  printer.endLine();
  print(printer).text(" LOOK FOR DUPLICATES IN EACH OF THE FOLLOWING").endLine();
  print(printer).text(" WE SHOW ONLY THE ONE - THERE MAY BE MORE !! THIS IS THE LATEST").endLine();
  printer.endLine();
  print(printer)
      .text(" LOW GROSS SCORE IS ")
      .tab(kValueColumn)
      .number(s.lowGross)
      .text(" BY  ")
      .text(s.lowGrossName)
      .endLine();
  print(printer)
      .text(" HIGHEST SCORE IS ")
      .tab(kValueColumn)
      .number(s.highGross)
      .text(" HELD BY ")
      .text(s.highGrossName)
      .endLine();
  print(printer)
      .text(" LOW SCORE ON FRONT NINE IS ")
      .tab(kValueColumn)
      .number(s.lowFrontNine)
      .text(" BY  ")
      .text(s.lowFrontNineName)
      .endLine();
  print(printer)
      .text(" LOW SCORE ON BACK NINE IS  ")
      .tab(kValueColumn)
      .number(s.lowBackNine)
      .text(" BY  ")
      .text(s.lowBackNineName)
      .endLine();
  print(printer)
      .text(" HIGHEST SCORE ON ONE HOLE")
      .tab(kValueColumn)
      .number(s.highHole)
      .text(" BY ")
      .text(s.highHoleName)
      .text(" ON HOLE ")
      .number(s.highHoleNumber)
      .endLine();
  print(printer)
      .text(" LOW NET SCORE IS  ")
      .tab(kValueColumn)
      .number(s.lowNet)
      .text(" BY  ")
      .text(s.lowNetName)
      .endLine();
}

}  // namespace

void printStatisticsReport(Program& program) {
  if (!tournamentReady(program)) return;
  OutputDevice& printer = program.printer;
  PrintJob job(printer);
  const Tournament& t = program.state.tournament;
  printer.endLine();
  printer.endLine();
  print(printer)
      .text(t.tournamentTitle)
      .text("    ")
      .text(" AT ")
      .text(t.courseName)
      .text(" ON ")
      .text(dateText(program.clock.now()))
      .endLine();
  // A printer that cannot be written is reported before any search runs,
  // and again after each class; the tables are only read, so going back to
  // the menu loses nothing.
  if (IoStatus status = printer.takeError(); !status.isOk()) {
    showError(program.console(), status);
    return;
  }
  for (int code = 1; code <= 4; ++code) {
    float reportClass = static_cast<float>(code);
    std::string_view reportClassLabel = classLabel(reportClass);
    ClassStatistics stats =
        findClassStatistics(program.state.players, reportClass, [&](std::string_view progressText) {
          print(program.screen).text(progressText).text(reportClassLabel).endLine();
          // Shown at once: the search can take a while on a large field.
          program.screen.flush();
        });
    printClassBlock(printer, reportClassLabel, stats);
    if (IoStatus status = printer.takeError(); !status.isOk()) {
      showError(program.console(), status);
      return;
    }
  }
  // The report on the disk is the last of its printer errors.
  job.end();
  if (IoStatus status = printer.takeError(); !status.isOk()) showError(program.console(), status);
}
