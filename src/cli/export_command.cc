#include "cli/export_command.h"

#include <filesystem>
#include <memory>
#include <new>
#include <optional>

#include "cli/command_input.h"
#include "cli/tie_break_option.h"
#include "export/long_date.h"
#include "export/results_csv.h"
#include "export/results_page.h"
#include "io/file_errors.h"
#include "platform/posix_file_system.h"

namespace {

// Builds one output and writes it; false (with the error on streams.err)
// when it fails.
template <typename Build>
bool writeOutput(FileSystem& files, const std::string& name, const Build& build,
                 CommandStreams& streams) {
  IoStatus status;
  try {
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
  return std::filesystem::equivalent(a, b, ignored);
}

}  // namespace

int runExport(FileSystem& files, const ExportRequest& request, CommandStreams& streams) {
  std::optional<TournamentFile> file = readCommandTournament(files, request.file, streams.err);
  if (!file) return kStatusTrouble;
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
    auto page = [&] { return resultsPage(*file, options); };
    if (!writeOutput(files, *request.html, page, streams)) return kStatusTrouble;
  }
  if (request.csv) {
    auto csv = [&] { return resultsCsv(*file, request.tieBreak); };
    if (!writeOutput(files, *request.csv, csv, streams)) return kStatusTrouble;
  }
  return kStatusDone;
}

void addExportCommand(CLI::App& app, CommandAction& chosen) {
  auto request = std::make_shared<ExportRequest>();
  CLI::App* command =
      app.add_subcommand("export", "the results page (--html) and spreadsheet (--csv)");
  command->add_option("FILE", request->file, "the tournament file (only read)")->required();
  command->add_option("--html", request->html, "write the results page to this file")
      ->type_name("OUT.html");
  command->add_option("--csv", request->csv, "write the spreadsheet file to this file")
      ->type_name("OUT.csv");
  addTieBreakOption(*command, request->tieBreak,
                    "how equal nets are told apart (default countback)");
  command->callback([request, &chosen] {
    // Caught by the command line as any refusal of the parser: a usage error.
    if (!request->html && !request->csv) {
      throw CLI::RequiredError("at least one of --html and --csv");
    }
    for (const std::optional<std::string>* output : {&request->html, &request->csv}) {
      if (*output && sameFile(**output, request->file)) {
        throw CLI::ValidationError(**output + " is the tournament file itself");
      }
    }
    if (request->html && request->csv && sameFile(*request->html, *request->csv)) {
      throw CLI::ValidationError("--html and --csv name the same file");
    }
    chosen = [request](CommandStreams& streams) {
      PosixFileSystem files;
      return runExport(files, *request, streams);
    };
  });
}
