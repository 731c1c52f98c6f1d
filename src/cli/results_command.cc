/*
 * Ranks the cards of a tournament file and shows the standings, on the printer too if asked. The
 * parsed arguments are copied into StandingsOptions, and resultsText then works in one of two
 * ways: it returns all the lines, or hands each to a callback.
 */
#include "cli/results_command.h"

#include <memory>
#include <string>

#include "cli/command_input.h"
#include "cli/tie_break_option.h"
#include "results/results_text.h"

namespace {

struct ResultsArguments {
  std::string file;
  bool gross = false;
  // Stands when --tie-break is not given, as the option writes here only when used.
  TieBreak tieBreak = TieBreak::kCountback;
  bool combined = false;
  bool print = false;
};

}  // namespace

void addResultsCommand(CLI::App& app, CommandAction& chosen) {
  // Shared with the action, which reads it after this function has returned.
  auto arguments = std::make_shared<ResultsArguments>();
  CLI::App* command = app.add_subcommand("results", "the standings per class, ties broken");
  command->add_option("FILE", arguments->file, "the tournament file")->required();
  command->add_flag("--gross", arguments->gross, "rank by gross instead of net");
  addTieBreakOption(*command, arguments->tieBreak, "how ties are broken (default countback)");
  command->add_flag("--combined", arguments->combined, "rank the whole field in one block");
  command->add_flag("--print", arguments->print, "print the standings on PRINTER.TXT too");
  chooseWhenParsed(*command, chosen, [arguments](CommandStreams& streams) {
    std::optional<TournamentFile> file = readCommandTournament(arguments->file, streams.err);
    if (!file) return kStatusTrouble;
    StandingsOptions options;
    options.byGross = arguments->gross;
    options.tieBreak = arguments->tieBreak;
    options.combined = arguments->combined;
    // Printing needs the lines as a whole, since writeLines sends them to both the screen and the
    // printer.
    if (arguments->print) return writeLines(resultsText(*file, options), streams, true);
    // Shown as they are made: a large field's lines are not kept.
    ScreenLines screen(streams.out);
    resultsText(*file, options, [&screen](std::string_view line) { screen.show(line); });
    return kStatusDone;
  });
}
