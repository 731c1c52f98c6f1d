/*
 * Turns two file names from the command line into a card-by-card comparison, whose count of
 * differences decides the exit status.
 */
#include "cli/compare_command.h"

#include <memory>
#include <string>

#include "cli/command_input.h"
#include "compare/compare_files.h"

namespace {

struct CompareArguments {
  std::string fileA;
  std::string fileB;
};

}  // namespace

void addCompareCommand(CLI::App& app, CommandAction& chosen) {
  // Shared ownership keeps the record alive until the action runs, after this function has
  // returned.
  auto arguments = std::make_shared<CompareArguments>();
  CLI::App* command = app.add_subcommand("compare", "two tournament files compared card by card");
  command->add_option("FILE_A", arguments->fileA, "the first tournament file")->required();
  command->add_option("FILE_B", arguments->fileB, "the second tournament file")->required();
  chooseWhenParsed(*command, chosen, [arguments](CommandStreams& streams) {
    // Both files are read before either result is tested, so two unreadable files give two errors.
    std::optional<TournamentFile> a = readCommandTournament(arguments->fileA, streams.err);
    std::optional<TournamentFile> b = readCommandTournament(arguments->fileB, streams.err);
    if (!a || !b) return kStatusTrouble;
    CompareReport report = compareFiles(*a, arguments->fileA, *b, arguments->fileB);
    showLines(report.lines, streams);
    return report.differences == 0 ? kStatusDone : kStatusFound;
  });
}
