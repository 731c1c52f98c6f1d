/*
 * Builds the whole results page as one string, from top to bottom. resultsPage computes the
 * standings first, since the title needs their card count, then appends head, title, prize list,
 * standings and holes through helpers that each write a complete element. The hole statistics are
 * tallied from the file's records, not from the standings. Text from the file is escaped where it
 * is appended, while style, method text and the caller's extra head markup go in as they stand.
 */
#include "export/results_page.h"

#include <string_view>
#include <vector>

#include "export/hole_chart.h"
#include "export/hole_statistics.h"
#include "export/html_text.h"
#include "export/page_style.h"
#include "export/plain_decimal.h"
#include "export/prize_list_html.h"
#include "export/standings_table.h"
#include "model/holes.h"
#include "results/cards.h"
#include "text/fixed_decimals.h"

namespace {

// The result is appended without escaping, so these sentences must not hold characters that HTML
// treats as markup.
std::string_view methodText(TieBreak tieBreak) {
  switch (tieBreak) {
    case TieBreak::kCountback:
      return "Ranked by net score, lowest first. Ties are broken by countback: the back "
             "nine less half the handicap, then the last six holes less a third, the last "
             "three less a sixth and the 18th hole less an eighteenth.";
    case TieBreak::kHandicap:
      return "Ranked by net score, lowest first. Ties are broken by the lower handicap, "
             "then by countback.";
    case TieBreak::kNone:
      return "Ranked by net score, lowest first. Equal scores share the place.";
  }
  // Reached just for a value outside the enumerators; the paragraph then holds the NR sentence
  // alone.
  return "";
}

// The id of a block's table: "class-1" to "class-4", "class-other".
std::string blockId(const StandingsBlock& block) {
  // Code 0 marks the block of other codes, which has no class number of its own to build an id
  // from.
  return block.classCode == 0 ? "class-other" : "class-" + std::to_string(block.classCode);
}

void appendTitle(std::string& page, const TournamentFile& file, const PageOptions& options,
                 int cards) {
  page += "<header>\n<h1>";
  appendHtmlText(page, file.tournamentTitle.empty() ? "Results" : file.tournamentTitle);
  page += "</h1>\n<p class=\"facts\">";
  // The facts are escaped as they are collected, because the loop below appends them raw. The card
  // count is always among them, so the line is never empty, and an absent course or date leaves no
  // stray separator.
  std::vector<std::string> facts;
  if (!file.courseName.empty()) facts.push_back(htmlText(file.courseName));
  if (!options.dateText.empty()) facts.push_back(htmlText(options.dateText));
  facts.push_back(std::to_string(cards) + (cards == 1 ? " card" : " cards"));
  for (std::size_t i = 0; i < facts.size(); ++i) {
    if (i > 0) page += " \xC2\xB7 ";  // a middle dot
    page += facts[i];
  }
  page += "</p>\n</header>\n";
}

void appendStandingsTable(std::string& page, const TournamentFile& file,
                          const StandingsBlock& block) {
  // The box around the table carries the class "scroll", so a wide table scrolls inside it and the
  // page itself does not.
  page += "<div class=\"standings scroll\">\n<table id=\"" + blockId(block) + "\">\n<caption>";
  appendHtmlText(page, block.label);
  page += "</caption>\n";
  appendStandingsRows(page, file, block.lines, NoteColumn::kShown);
  page += "</table>\n</div>\n";
}

void appendStandingsSection(std::string& page, const TournamentFile& file,
                            const Standings& standings, TieBreak tieBreak) {
  page += "<section id=\"standings\">\n<h2>Standings</h2>\n<p>";
  page += methodText(tieBreak);
  page += " NR: no return, a card with a hole left empty.</p>\n";
  for (const StandingsBlock& block : standings.blocks) {
    // A class without cards gets no table, not even its caption.
    if (!block.lines.empty()) appendStandingsTable(page, file, block);
  }
  page += "</section>\n";
}

void appendHolesSection(std::string& page, const TournamentFile& file) {
  HoleTally holes(file.holePar);
  for (const PlayerRecord& record : file.records) {
    // Records that hold no card must stay out of the tally, or they would count as played holes in
    // the averages and in the chart.
    if (holdsCard(record)) holes.addCard(record.holeScore);
  }
  page +=
      "<section id=\"holes\">\n<h2>The holes</h2>\n<div class=\"scroll\">\n"
      "<table class=\"holes\">\n<thead><tr><th scope=\"col\">Hole</th>"
      "<th scope=\"col\">Par</th><th scope=\"col\"><abbr title=\"Average\">Avg</abbr></th>"
      "<th scope=\"col\"><abbr title=\"Over par\">+/-</abbr></th><th scope=\"col\">"
      "<abbr title=\"Eagle or better\">Eagle+</abbr></th><th scope=\"col\">Birdie</th><th "
      "scope=\"col\">Par</th>"
      "<th scope=\"col\">Bogey</th><th scope=\"col\"><abbr title=\"Double bogey or worse\">"
      "Dbl+</abbr></th></tr></thead>\n<tbody>\n";
  for (int h = 1; h <= kHoles; ++h) {
    const HoleStatistics& hole = holes.hole(h);
    page += "<tr><th scope=\"row\">" + std::to_string(h) + "</th><td>" + plainDecimal(hole.par);
    // With no scores there is no average to show, so both cells get a dash. The counts below are
    // still written, which keeps the row at nine cells.
    if (hole.scores == 0) {
      page += "</td><td>-</td><td>-</td>";
    } else {
      page += "</td><td>" + fixedDecimals(hole.average(), 2) + "</td><td>" +
              strokesOverPar(hole.overPar()) + "</td>";
    }
    // The order must match the header's last five columns, Eagle+ to Dbl+.
    for (int count :
         {hole.eagleOrBetter, hole.birdie, hole.parsMade, hole.bogey, hole.doubleOrWorse}) {
      page += "<td>" + std::to_string(count) + "</td>";
    }
    page += "</tr>\n";
  }
  page += "</tbody>\n</table>\n</div>\n<figure>\n";
  // The chart reads the same tally as the table, so the two cannot disagree.
  appendHoleChart(page, holes);
  page +=
      "\n<figcaption>Average strokes over par on each hole, from every card; the hardest "
      "hole is marked.</figcaption>\n</figure>\n</section>\n";
}

}  // namespace

std::string resultsPage(const TournamentFile& file, const PageOptions& options) {
  // Ranking uses the default options but for the tie-break, which is also passed to the standings
  // section so that its explanation matches the order shown.
  StandingsOptions byNet;
  byNet.tieBreak = options.tieBreak;
  Standings standings = computeStandings(file, byNet);
  std::string page;
  // A starting size to spare reallocations: 100 cards give 8192 + 16000 = 24192 bytes, and the
  // string grows past it if need be.
  page.reserve(8192 + 160 * static_cast<std::size_t>(standings.cards));
  appendPageHead(page, file.tournamentTitle, resultsPageStyle(), options);
  page += "<body>\n";
  appendTitle(page, file, options, standings.cards);
  page += "<main>\n";
  std::optional<PrizeList> prizes;
  // Allocated once, ahead of the choice of position. The two tests around the standings exclude
  // each other, so the list appears once at most, and both may dereference the terms because
  // `prizes` is set just when they are.
  if (options.prizeTerms) prizes = allocatePrizes(file, *options.prizeTerms);
  if (prizes && !options.prizesAfterStandings) appendPrizeList(page, *options.prizeTerms, *prizes);
  appendStandingsSection(page, file, standings, options.tieBreak);
  if (prizes && options.prizesAfterStandings) appendPrizeList(page, *options.prizeTerms, *prizes);
  appendHolesSection(page, file);
  page += "</main>\n</body>\n</html>\n";
  return page;
}

// Closes the head but does not open the body, which is left to the caller. `title` is escaped here
// and must be passed in raw; `style` is not escaped.
void appendPageHead(std::string& page, std::string_view title, std::string_view style,
                    const PageOptions& options) {
  page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  // Zero or a negative number writes no refresh element; 30 gives content="30".
  if (options.refreshSeconds > 0) {
    page += "<meta http-equiv=\"refresh\" content=\"";
    page += std::to_string(options.refreshSeconds);
    page += "\">\n";
  }
  page += "<title>";
  appendHtmlText(page, title.empty() ? "Results" : title);
  page += "</title>\n<style>\n";
  page += style;
  page += "</style>\n";
  // Placed after the inline style, so a style rule in the caller's markup wins over a page rule of
  // equal weight.
  page += options.extraHead;
  page += "</head>\n";
}
