/*
 * Explains a card's place by ranking the whole file with computeStandings and then looking the
 * card up in the result. The place is therefore taken from the standings, and only the reasons are
 * worked out here. For a tie, the card's tie-break figures are compared with those of each card on
 * the same score in its block, and the steps are listed down to the deepest one needed. Records
 * without a line, unranked cards, single scores and ties without a tie-break return early.
 */
#include "explain/place_text.h"

#include <algorithm>

#include "results/cards.h"
#include "results/note_number.h"

namespace {

// Both pointers lead into the Standings that was searched, so that object must outlive this one.
// Both are null when the record was not found.
struct Where {
  const StandingsBlock* block = nullptr;
  const StandingLine* line = nullptr;
};

Where find(const Standings& standings, std::size_t record) {
  for (const StandingsBlock& block : standings.blocks) {
    for (const StandingLine& line : block.lines) {
      if (line.record == record) return {&block, &line};
    }
  }
  return {};
}

// Includes the verb, so that it agrees with the count: "HOLE 2 IS", "HOLES 2 AND 18 ARE", "HOLES
// 2, 5 AND 18 ARE".
std::string holesText(const std::vector<int>& holes) {
  std::string text = holes.size() == 1 ? "HOLE " : "HOLES ";
  for (std::size_t i = 0; i < holes.size(); ++i) {
    if (i > 0) text += i + 1 == holes.size() ? " AND " : ", ";
    text += std::to_string(holes[i]);
  }
  return text + (holes.size() == 1 ? " IS" : " ARE");
}

std::string methodText(TieBreak tieBreak) {
  return tieBreak == TieBreak::kHandicap ? "THE LOWER HANDICAP, THEN COUNTBACK" : "COUNTBACK";
}

// The step at which two cards' figures first differ, or the number of
// steps when they never do.
std::size_t firstDifference(const std::vector<TieBreakFigure>& a,
                            const std::vector<TieBreakFigure>& b) {
  // Only the length of `a` is checked, so `b` must have at least as many steps; the caller builds
  // both lists with the same options. The keys decide, not the figures that are printed.
  std::size_t step = 0;
  while (step < a.size() && a[step].key == b[step].key) ++step;
  return step;
}

}  // namespace

std::vector<std::string> placeText(const TournamentFile& file, std::size_t record,
                                   const StandingsOptions& options) {
  // Kept in a local variable because `where`, `card`, `block` and `level` all refer to its
  // contents.
  Standings standings = computeStandings(file, options);
  Where where = find(standings, record);
  std::vector<std::string> lines;
  if (where.line == nullptr) return lines;
  const StandingLine& card = *where.line;
  const StandingsBlock& block = *where.block;
  if (!card.ranked) {
    lines.push_back("NR (NO RETURN): " + holesText(emptyHoles(file.records[record])) +
                    " EMPTY, SO THE CARD IS NOT RANKED IN " + block.label);
    return lines;
  }

  // Unranked cards are in the block too but do not count: six returned cards and one NR give "OF
  // 6".
  std::size_t ranked =
      static_cast<std::size_t>(std::count_if(block.lines.begin(), block.lines.end(),
                                             [](const StandingLine& line) { return line.ranked; }));
  std::string scoreName = options.byGross ? "GROSS " : "NET ";
  const PlayerRecord& placed = cardOf(file, card);
  float score = options.byGross ? placed.grossScore : placed.netScore;
  std::string scoreText = scoreName + numberWord(score);
  lines.push_back("PLACE " + placeText(card) + " OF " + std::to_string(ranked) + " IN " +
                  block.label + ", " + scoreText);

  // The cards of the same score, in the order of the standings.
  std::vector<const StandingLine*> level;
  for (const StandingLine& line : block.lines) {
    const PlayerRecord& next = cardOf(file, line);
    float other = options.byGross ? next.grossScore : next.netScore;
    // Only this block is searched, so an equal score in another class is no tie.
    if (line.ranked && line.record != record && other == score) level.push_back(&line);
  }
  if (level.empty()) return lines;
  lines.push_back(scoreText + " IS ALSO THE SCORE OF:");
  for (const StandingLine* line : level)
    lines.push_back("  " + playerTitle(file.records[line->record]));
  if (options.tieBreak == TieBreak::kNone) {
    lines.emplace_back("NO TIE-BREAK: EQUAL SCORES SHARE THE PLACE");
    return lines;
  }

  std::vector<TieBreakFigure> own = tieBreakFigures(file.records[record], options);
  std::vector<std::vector<TieBreakFigure>> theirs;
  std::size_t decided = 0;  // the deepest step needed against any of them
  for (const StandingLine* line : level) {
    theirs.push_back(tieBreakFigures(file.records[line->record], options));
    // The maximum is needed because the cards may separate at different steps. If one differs at
    // step 0 and another never does in four steps, this becomes 4 and all the steps are shown.
    decided = std::max(decided, firstDifference(own, theirs.back()));
  }
  lines.push_back("TIE-BREAK BY " + methodText(options.tieBreak) + ", LOWEST FIRST:");
  // A full tie gives own.size(), one past the last step, so it is held to the last index. The
  // subtraction needs at least one figure.
  std::size_t last = std::min(decided, own.size() - 1);
  for (std::size_t step = 0; step <= last; ++step) {
    lines.push_back(std::string(own[step].name) + " (" + std::string(own[step].compared) +
                    "): THIS CARD " + noteNumber(own[step].figure));
    for (std::size_t i = 0; i < level.size(); ++i) {
      // Only the cards still level with this one before the step.
      if (firstDifference(own, theirs[i]) < step) continue;
      lines.push_back("  " + playerTitle(file.records[level[i]->record]) + " " +
                      noteNumber(theirs[i][step].figure));
    }
  }
  // One card level at every step is enough to get here, even if others were separated earlier.
  if (decided == own.size()) {
    lines.push_back(std::string(kTiedOnCountback) + ": PLACE " + placeText(card) + " IS SHARED");
  } else {
    lines.push_back("DECIDED BY " + std::string(own[decided].name) + ": PLACE " + placeText(card));
  }
  return lines;
}
