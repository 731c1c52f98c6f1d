/*
 * Registers the check command and binds its work to the parsed arguments. When run, it reads the
 * tournament, then the terms, and stops with the trouble status if either gives nothing; otherwise
 * findings go to the screen as they are made and their number decides the status.
 */
#include "cli/check_command.h"

#include <memory>
#include <string>

#include "check/check_cards.h"
#include "cli/command_input.h"
#include "cli/prize_terms_input.h"

namespace {

struct CheckArguments {
  std::string file;
  std::optional<std::string> terms;
};

}  // namespace

void addCheckCommand(CLI::App& app, CommandAction& chosen) {
  // Shared with the action, because the options write here during parsing, after this function has
  // returned.
  auto arguments = std::make_shared<CheckArguments>();
  CLI::App* command = app.add_subcommand("check", "the cards looked through before the prizes");
  command->add_option("FILE", arguments->file, "the tournament file")->required();
  addTermsOption(*command, arguments->terms);
  chooseWhenParsed(*command, chosen, [arguments](CommandStreams& streams) {
    std::optional<TournamentFile> tournament = readCommandTournament(arguments->file, streams.err);
    if (!tournament) return kStatusTrouble;
    std::optional<LoadedTerms> terms = loadPrizeTerms(arguments->terms, streams.err);
    if (!terms) return kStatusTrouble;
    ScreenLines screen(streams.out);
    int problems = checkCards(*tournament, terms->terms.sidePrizes,
                              [&](std::string_view line) { screen.show(line); });
    return problems == 0 ? kStatusDone : kStatusFound;
  });
}
