#include "cli/check_command.h"

#include <memory>
#include <string>

#include "check/check_cards.h"
#include "cli/command_input.h"

void addCheckCommand(CLI::App& app, CommandAction& chosen) {
  auto file = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand("check", "the cards looked through before the prizes");
  command->add_option("FILE", *file, "the tournament file")->required();
  chooseWhenParsed(*command, chosen, [file](CommandStreams& streams) {
    std::optional<TournamentFile> tournament = readCommandTournament(*file, streams.err);
    if (!tournament) return kStatusTrouble;
    CheckReport report = checkCards(*tournament);
    showLines(report.lines, streams);
    return report.problems == 0 ? kStatusDone : kStatusFound;
  });
}
