// `callaway export FILE [--html OUT.html] [--csv OUT.csv] [--xlsx
// OUT.xlsx] [--prizes-csv OUT.csv] [--terms TERMS] [--tie-break
// countback|handicap|none]`: the results page, the spreadsheet file, the
// workbook and the prizes' spreadsheet file of a tournament file, for the
// club's web site, an e-mail, scripts, the handicap secretary's
// spreadsheet and the club's accounts.
#ifndef CALLAWAY_CLI_EXPORT_COMMAND_H_
#define CALLAWAY_CLI_EXPORT_COMMAND_H_

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "cli/command.h"
#include "io/devices.h"
#include "results/standings.h"

struct ExportRequest {
  std::string file;                 // the tournament file, only read
  std::optional<std::string> html;  // where the page goes, if anywhere
  std::optional<std::string> csv;   // where the spreadsheet file goes, if anywhere
  TieBreak tieBreak = TieBreak::kCountback;
  std::optional<std::string> xlsx;       // where the workbook goes, if anywhere
  std::optional<std::string> prizesCsv;  // where the prizes' file goes, if anywhere
  std::optional<std::string> terms;      // the terms file named, if any
};

// Reads `request.file` through `files` and writes each output asked for
// with files.replaceFile (a hidden temporary file renamed over the target,
// so a failed export leaves no half file and the earlier file as it was):
// the page of resultsPage, dated by the file's last change, with the prize
// list first, the file of resultsCsv, the workbook of resultsWorkbook (as
// xlsxBytes writes it) with its sheet of prizes, and the file of
// prizesCsv. The prizes are by the terms of loadPrizeTerms (--terms,
// PRIZES.toml, or the default terms), read when an output needs them.
// Writes nothing on streams.out. A file that cannot be read
// or written gives "NAME: " and the error text on streams.err ("Out of
// memory" for outputs too large to build) and status 2; outputs written
// before the failure stay written.
int runExport(FileSystem& files, const ExportRequest& request, CommandStreams& streams);

// Registers `export`. At least one of --html, --csv, --xlsx and
// --prizes-csv is
// required, and they must name different files, none of them the
// tournament file: a usage error
// otherwise (status 2). When parsed, `chosen` runs runExport on the real
// file system.
void addExportCommand(CLI::App& app, CommandAction& chosen);

#endif  // CALLAWAY_CLI_EXPORT_COMMAND_H_
