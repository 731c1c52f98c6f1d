/*
 * Shows how one player's score was worked out, with the place and the prizes after it. Parsing
 * fills a shared argument record and refuses a player number that is not plain decimal; the action
 * then reads the tournament file, finds the player's cards and loads the prize terms, in that
 * order. The lines are gathered first and written in one call at the end, so a failure on the way
 * shows no partial working.
 */
#include "cli/explain_command.h"

#include <memory>
#include <string>

#include "cli/command_input.h"
#include "cli/prize_terms_input.h"
#include "cli/tie_break_option.h"
#include "explain/explain_text.h"
#include "explain/place_text.h"
#include "prizes/prize_allocation.h"
#include "prizes/prize_explanation.h"
#include "results/cards.h"
#include "text/number_syntax.h"

namespace {

struct ExplainArguments {
  std::string file;
  std::string playerNumber;
  std::optional<std::string> terms;
  bool print = false;
  TieBreak tieBreak = TieBreak::kCountback;
};

// Whether `text` is a whole number as the program reads typed numbers and
// file fields ("4", "4.0", "+4", "4E0"). The parser on its own would also
// take "0x10", "0o20" and "0b10000" as player 16; those, anything after the
// number, and a number beyond single precision are refused.
bool isProgramNumber(const std::string& text) {
  // An empty text has length and size both 0, so it takes the first test to refuse it; a number
  // followed by other characters fails the second, as the scan covers only part of the text.
  NumberScan scan = scanNumber(text);
  return scan.length != 0 && scan.length == text.size() && !scan.overflow;
}

}  // namespace

void addExplainCommand(CLI::App& app, CommandAction& chosen) {
  auto arguments = std::make_shared<ExplainArguments>();
  CLI::App* command =
      app.add_subcommand("explain", "how one player's handicap and place came about");
  command->add_option("FILE", arguments->file, "the tournament file")->required();
  command->add_option("PLAYER", arguments->playerNumber, "the player's number, as 12")
      ->required()
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // CLI11 takes an empty result as acceptance and other text as the reason for a usage
            // error.
            if (isProgramNumber(text)) return "";
            return "takes a decimal number, as 4 or 12, not " + text;
          },
          ""));
  addTermsOption(*command, arguments->terms);
  addTieBreakOption(*command, arguments->tieBreak,
                    "how equal nets are told apart for the place (default countback)");
  command->add_flag("--print", arguments->print, "print the working on PRINTER.TXT too");
  chooseWhenParsed(*command, chosen, [arguments](CommandStreams& streams) {
    std::optional<TournamentFile> file = readCommandTournament(arguments->file, streams.err);
    if (!file) return kStatusTrouble;
    // The check at parsing has shown that the whole text is a number in range, so length and
    // overflow need no second look.
    float playerNumber = scanNumber(arguments->playerNumber).value;
    std::vector<std::size_t> cards = cardsOfPlayer(*file, playerNumber);
    if (cards.empty()) {
      streams.err << "NO CARD FOR PLAYER " << numberWord(playerNumber) << "\n";
      return kStatusTrouble;
    }
    std::optional<LoadedTerms> terms = loadPrizeTerms(arguments->terms, streams.err);
    if (!terms) return kStatusTrouble;
    std::vector<std::string> lines;
    for (std::size_t card : cards) {
      if (!lines.empty()) lines.emplace_back();
      std::vector<std::string> working = explainText(*file, file->records[card]);
      lines.insert(lines.end(), working.begin(), working.end());
      StandingsOptions options;
      options.tieBreak = arguments->tieBreak;
      std::vector<std::string> place = placeText(*file, card, options);
      // No separating blank line when there is no place to show.
      if (!place.empty()) lines.emplace_back();
      lines.insert(lines.end(), place.begin(), place.end());
    }
    // Which prize the player takes, after how the card was scored.
    lines.emplace_back();
    // Asked once per player, by number and not by card, so it stands outside the loop.
    std::vector<std::string> prizes = prizeExplanation(
        *file, terms->terms, allocatePrizes(*file, terms->terms), playerNumber, terms->fileName);
    lines.insert(lines.end(), prizes.begin(), prizes.end());
    return writeLines(lines, streams, arguments->print);
  });
}
