#include "results/results_text.h"

#include <string_view>

#include "results/cards.h"
#include "text/format_field.h"
#include "text/number_text.h"

namespace {

constexpr std::string_view kNameField = "\\                 \\";  // 19 wide, as the listing
constexpr std::size_t kPlaceWidth = 5;
constexpr std::size_t kNumberWidth = 5;
constexpr std::size_t kScoreWidth = 6;

std::string leftAligned(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

std::string rightAligned(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.assign(width - text.size(), ' ');
  out.append(text);
  return out;
}

void dropTrailingBlanks(std::string& line) {
  std::size_t end = line.find_last_not_of(' ');
  line.erase(end == std::string::npos ? 0 : end + 1);
}

std::string row(std::string_view place, std::string_view number, std::string_view name,
                std::string_view gross, std::string_view handicap, std::string_view net,
                std::string_view note) {
  std::string line = leftAligned(place, kPlaceWidth) + " " + rightAligned(number, kNumberWidth) +
                     "  " + std::string(name) + rightAligned(gross, kScoreWidth) +
                     rightAligned(handicap, kScoreWidth) + rightAligned(net, kScoreWidth) + "  " +
                     std::string(note);
  dropTrailingBlanks(line);
  return line;
}

std::string methodLine(const StandingsOptions& options) {
  std::string line = options.byGross ? "RANKED BY GROSS" : "RANKED BY NET";
  switch (options.tieBreak) {
    case TieBreak::kCountback:
      return line + ", TIES BROKEN BY COUNTBACK";
    case TieBreak::kHandicap:
      return line + ", TIES BROKEN BY LOWER HANDICAP, THEN COUNTBACK";
    case TieBreak::kNone:
      return line + ", TIES SHARE THE PLACE";
  }
  return line;
}

}  // namespace

std::vector<std::string> resultsText(const TournamentFile& file, const StandingsOptions& options) {
  Standings standings = computeStandings(file, options);
  std::vector<std::string> lines;
  lines.push_back(file.tournamentTitle + " AT " + file.courseName + ", " +
                  cardCount(static_cast<std::size_t>(standings.cards)));
  lines.push_back(methodLine(options));
  for (const StandingsBlock& block : standings.blocks) {
    lines.emplace_back();
    lines.push_back(block.label);
    if (block.lines.empty()) {
      lines.emplace_back("NO CARDS");
      continue;
    }
    lines.push_back(
        row("PLACE", "NO.", formatField(kNameField, "NAME"), "GROSS", "HCP", "NET", "TIE-BREAK"));
    for (const StandingLine& line : block.lines) {
      const PlayerRecord& card = cardOf(file, line);
      lines.push_back(row(line.place, numberText(card.playerNumber),
                          formatField(kNameField, card.playerName), numberText(card.grossScore),
                          numberText(card.handicap), numberText(card.netScore), line.note));
    }
  }
  return lines;
}
