/*
 * Turns computed standings into lines of text and hands each one to a callback. The callback form
 * of resultsText does the work: it ranks the file once, shows the title and method, then walks the
 * blocks, building each card's row in two strings reused from row to row. The vector form only
 * collects what its callback receives. Heading and rows share the width constants but lay out
 * their columns separately, so a column changed in one must be changed in the other.
 */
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

// Text wider than `width` is kept whole and pushes the later columns right, so no digit is lost.
void appendRightAligned(std::string& line, std::string_view text, std::size_t width) {
  if (text.size() < width) line.append(width - text.size(), ' ');
  line += text;
}

void dropTrailingBlanks(std::string& line) {
  std::size_t end = line.find_last_not_of(' ');
  line.erase(end == std::string::npos ? 0 : end + 1);
}

// The line of `standing`, whose card is `card`, made in `line` (which it
// empties first); `number` is room for the numbers' text.
void makeRow(std::string& line, std::string& number, const StandingLine& standing,
             const PlayerRecord& card) {
  // The text of a positive number starts with a blank for the sign, which counts towards the
  // width: 72 in 6 columns is three blanks and then " 72".
  const auto appendNumber = [&](float value, std::size_t width) {
    number.clear();
    appendNumberText(number, value);
    appendRightAligned(line, number, width);
  };
  line.clear();
  appendPlace(line, standing);
  // The line holds only the place here, so its size is the place's width: T1 gets three blanks.
  if (line.size() < kPlaceWidth) line.append(kPlaceWidth - line.size(), ' ');
  line += ' ';
  appendNumber(card.playerNumber, kNumberWidth);
  line += "  ";
  appendFormatField(line, kNameField, card.playerName);
  appendNumber(card.grossScore, kScoreWidth);
  appendNumber(card.handicap, kScoreWidth);
  appendNumber(card.netScore, kScoreWidth);
  line += "  ";
  appendNote(line, standing);
  // A row without a note would otherwise end in the two blanks put before it.
  dropTrailingBlanks(line);
}

std::string headingRow() {
  std::string line = "PLACE";
  line.append(kPlaceWidth - line.size(), ' ');
  line += ' ';
  appendRightAligned(line, "NO.", kNumberWidth);
  line += "  ";
  appendFormatField(line, kNameField, "NAME");
  appendRightAligned(line, "GROSS", kScoreWidth);
  appendRightAligned(line, "HCP", kScoreWidth);
  appendRightAligned(line, "NET", kScoreWidth);
  line += "  TIE-BREAK";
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

void resultsText(const TournamentFile& file, const StandingsOptions& options,
                 const std::function<void(std::string_view)>& show) {
  Standings standings = computeStandings(file, options);
  show(file.tournamentTitle + " AT " + file.courseName + ", " +
       cardCount(static_cast<std::size_t>(standings.cards)));
  show(methodLine(options));
  const std::string heading = headingRow();
  std::string line;
  std::string number;
  for (const StandingsBlock& block : standings.blocks) {
    show("");
    show(block.label);
    if (block.lines.empty()) {
      show("NO CARDS");
      continue;
    }
    show(heading);
    forEachLineCard(file, block.lines, [&](const StandingLine& standing, const PlayerRecord& card) {
      makeRow(line, number, standing, card);
      show(line);
    });
  }
}

std::vector<std::string> resultsText(const TournamentFile& file, const StandingsOptions& options) {
  std::vector<std::string> lines;
  // Each line is copied, since a row's view points into a buffer that the next row overwrites.
  resultsText(file, options, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}
