#include "cli/explain_command.h"

#include <memory>
#include <string>

#include "cli/command_input.h"
#include "explain/explain_text.h"
#include "results/cards.h"

namespace {

struct ExplainArguments {
  std::string file;
  float playerNumber = 0;
  bool print = false;
};

}  // namespace

void addExplainCommand(CLI::App& app, CommandAction& chosen) {
  auto arguments = std::make_shared<ExplainArguments>();
  CLI::App* command = app.add_subcommand("explain", "how one player's handicap was worked out");
  command->add_option("FILE", arguments->file, "the tournament file")->required();
  command->add_option("PLAYER_NUMBER", arguments->playerNumber, "the player's number")->required();
  command->add_flag("--print", arguments->print, "print the working on PRINTER.TXT too");
  command->callback([arguments, &chosen] {
    chosen = [arguments](CommandStreams& streams) {
      std::optional<TournamentFile> file = loadTournament(arguments->file, streams.err);
      if (!file) return kStatusTrouble;
      std::vector<std::size_t> cards = cardsOfPlayer(*file, arguments->playerNumber);
      if (cards.empty()) {
        streams.err << "NO CARD FOR PLAYER " << numberWord(arguments->playerNumber) << "\n";
        return kStatusTrouble;
      }
      std::vector<std::string> lines;
      for (std::size_t card : cards) {
        if (!lines.empty()) lines.emplace_back();
        std::vector<std::string> working = explainText(*file, file->records[card]);
        lines.insert(lines.end(), working.begin(), working.end());
      }
      return writeLines(lines, streams, arguments->print);
    };
  });
}
