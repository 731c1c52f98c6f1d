/*
 * Writes the results of one tournament file in up to four formats. Parsing fills a shared request,
 * and the command's callback refuses clashing names before it hands runExport to `chosen`, so a
 * usage error writes no file. runExport reads the tournament, then the prize terms if some output
 * needs them, and then builds and writes page, results CSV, workbook and prizes CSV in that order.
 * The first failure ends the run with a message and keeps what was already written.
 */
#include "cli/export_command.h"

#include <filesystem>
#include <memory>
#include <new>
#include <optional>

#include "cli/command_input.h"
#include "cli/prize_terms_input.h"
#include "cli/tie_break_option.h"
#include "export/long_date.h"
#include "export/prize_rows.h"
#include "export/results_csv.h"
#include "export/results_page.h"
#include "export/results_workbook.h"
#include "io/file_errors.h"
#include "platform/posix_file_system.h"
#include "platform/xlsx_writer.h"

namespace {

// Builds one output and writes it; false (with the error on streams.err)
// when it fails.
template <typename Build>
bool writeOutput(FileSystem& files, const std::string& name, const Build& build,
                 CommandStreams& streams) {
  IoStatus status;
  try {
    // The output is built in full before replaceFile is entered, so running out of memory while
    // building leaves the target untouched.
    status = files.replaceFile(name, build());
  } catch (const std::bad_alloc&) {
    status = IoStatus::error(kOutOfMemory);
  }
  if (status.isOk()) return true;
  streams.err << name << ": " << status.text() << "\n";
  return false;
}

// Whether two names lead to the same file. A name of a file that does not
// exist yet can only be the same as itself.
bool sameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code ignored;
  // This overload reports a failure through the error code and returns false, where the other
  // would throw for a name that cannot be resolved.
  return std::filesystem::equivalent(a, b, ignored);
}

}  // namespace

int runExport(FileSystem& files, const ExportRequest& request, CommandStreams& streams) {
  std::optional<TournamentFile> file = readCommandTournament(files, request.file, streams.err);
  if (!file) return kStatusTrouble;
  // Stays empty when only the results CSV is asked for; the three branches that dereference it are
  // the ones named in the condition below.
  std::optional<LoadedTerms> terms;
  if (request.html || request.xlsx || request.prizesCsv) {
    terms = loadPrizeTerms(files, request.terms, streams.err);
    if (!terms) return kStatusTrouble;
  }
  if (request.html) {
    LocalTime changed;
    IoStatus status = files.lastChange(request.file, changed);
    if (!status.isOk()) {
      streams.err << request.file << ": " << status.text() << "\n";
      return kStatusTrouble;
    }
    PageOptions options;
    options.tieBreak = request.tieBreak;
    options.dateText = longDate(changed);
    options.prizeTerms = terms->terms;
    auto page = [&] { return resultsPage(*file, options); };
    if (!writeOutput(files, *request.html, page, streams)) return kStatusTrouble;
  }
  if (request.csv) {
    auto csv = [&] { return resultsCsv(*file, request.tieBreak); };
    if (!writeOutput(files, *request.csv, csv, streams)) return kStatusTrouble;
  }
  if (request.xlsx) {
    // The workbook is built here and not inside writeOutput because xlsxBytes has a status of its
    // own, which must be good before the bytes go to the target.
    std::string bytes;
    IoStatus status = IoStatus::ok();
    try {
      status = xlsxBytes(resultsWorkbook(*file, request.tieBreak, terms->terms), bytes);
    } catch (const std::bad_alloc&) {
      status = IoStatus::error(kOutOfMemory);
    }
    if (!status.isOk()) {
      streams.err << *request.xlsx << ": " << status.text() << "\n";
      return kStatusTrouble;
    }
    // Moving the bytes out is possible because writeOutput calls build once.
    auto workbook = [&] { return std::move(bytes); };
    if (!writeOutput(files, *request.xlsx, workbook, streams)) return kStatusTrouble;
  }
  if (request.prizesCsv) {
    auto csv = [&] { return prizesCsv(*file, terms->terms); };
    if (!writeOutput(files, *request.prizesCsv, csv, streams)) return kStatusTrouble;
  }
  return kStatusDone;
}

void addExportCommand(CLI::App& app, CommandAction& chosen) {
  auto request = std::make_shared<ExportRequest>();
  CLI::App* command =
      app.add_subcommand("export", "the results page, spreadsheet file and workbook");
  command->add_option("FILE", request->file, "the tournament file (only read)")->required();
  command->add_option("--html", request->html, "write the results page to this file")
      ->type_name("OUT.html");
  command->add_option("--csv", request->csv, "write the spreadsheet file to this file")
      ->type_name("OUT.csv");
  command->add_option("--xlsx", request->xlsx, "write the workbook for a spreadsheet to this file")
      ->type_name("OUT.xlsx");
  command
      ->add_option("--prizes-csv", request->prizesCsv,
                   "write the prize list as a spreadsheet file to this file")
      ->type_name("OUT.csv");
  addTermsOption(*command, request->terms);
  addTieBreakOption(*command, request->tieBreak,
                    "how equal nets are told apart (default countback)");
  // Runs while the command line is parsed; `chosen` is held by reference and must still exist
  // then.
  command->callback([request, &chosen] {
    // Caught by the command line as any refusal of the parser: a usage error.
    if (!request->html && !request->csv && !request->xlsx && !request->prizesCsv) {
      throw CLI::RequiredError("at least one of --html, --csv, --xlsx and --prizes-csv");
    }
    struct Output {
      const char* option;
      const std::optional<std::string>& name;
    };
    const Output outputs[] = {{"--html", request->html},
                              {"--csv", request->csv},
                              {"--xlsx", request->xlsx},
                              {"--prizes-csv", request->prizesCsv}};
    // Comparing with earlier outputs only tests each pair once and puts the earlier option first
    // in the message: for --csv A --xlsx A, i is 2 and j is 1, giving "--csv and --xlsx name the
    // same file".
    for (std::size_t i = 0; i < std::size(outputs); ++i) {
      if (!outputs[i].name) continue;
      if (sameFile(*outputs[i].name, request->file)) {
        throw CLI::ValidationError(*outputs[i].name + " is the tournament file itself");
      }
      for (std::size_t j = 0; j < i; ++j) {
        if (outputs[j].name && sameFile(*outputs[i].name, *outputs[j].name)) {
          throw CLI::ValidationError(std::string(outputs[j].option) + " and " + outputs[i].option +
                                     " name the same file");
        }
      }
    }
    // The action holds its own share of the request, as it runs after this callback has returned.
    chosen = [request](CommandStreams& streams) {
      PosixFileSystem files;
      return runExport(files, *request, streams);
    };
  });
}
