/*
 * Reads a tournament file and the club's terms, allocates the prizes, writes the list and then
 * names the side prizes that found no winner. The parser fills a shared argument object, which the
 * action reads once the command is chosen. A file or terms that fail to load end the action before
 * anything is allocated.
 */
#include "cli/prizes_command.h"

#include <memory>
#include <optional>
#include <string>

#include "cli/command_input.h"
#include "cli/prize_terms_input.h"
#include "prizes/prize_allocation.h"
#include "prizes/prize_text.h"
#include "results/cards.h"

namespace {

struct PrizesArguments {
  std::string file;
  std::optional<std::string> terms;
  bool print = false;
};

}  // namespace

int reportUnknownSidePrizeWinners(const LoadedTerms& loaded, const PrizeList& list,
                                  std::ostream& err) {
  int unknown = 0;
  for (std::size_t i = 0; i < loaded.terms.sidePrizes.size(); ++i) {
    // The two sidePrizes run in parallel by index, so `list` must have been allocated from these
    // same terms.
    if (list.sidePrizes[i].given) continue;
    const SidePrize& side = loaded.terms.sidePrizes[i];
    err << loaded.fileName << ":" << side.line << ": side prize " << side.name
        << ": no card for player " << numberWord(side.playerNumber) << "\n";
    ++unknown;
  }
  return unknown;
}

void addPrizesCommand(CLI::App& app, CommandAction& chosen) {
  // Parsing writes into this object after this function has returned; the action's copy of the
  // pointer keeps it alive.
  auto arguments = std::make_shared<PrizesArguments>();
  CLI::App* command = app.add_subcommand("prizes", "who takes which prize, by the club's terms");
  command->add_option("FILE", arguments->file, "the tournament file")->required();
  addTermsOption(*command, arguments->terms);
  command->add_flag("--print", arguments->print, "print the prize list on PRINTER.TXT too");
  chooseWhenParsed(*command, chosen, [arguments](CommandStreams& streams) {
    std::optional<TournamentFile> file = readCommandTournament(arguments->file, streams.err);
    if (!file) return kStatusTrouble;
    std::optional<LoadedTerms> terms = loadPrizeTerms(arguments->terms, streams.err);
    if (!terms) return kStatusTrouble;
    PrizeList list = allocatePrizes(*file, terms->terms);
    int status = writeLines(prizeText(*file, terms->terms, list), streams, arguments->print);
    // Trouble in writing outranks an unknown winner, which then goes unreported.
    if (status != kStatusDone) return status;
    return reportUnknownSidePrizeWinners(*terms, list, streams.err) == 0 ? kStatusDone
                                                                         : kStatusFound;
  });
}
