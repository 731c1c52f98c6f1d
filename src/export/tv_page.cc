#include "export/tv_page.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "export/html_text.h"
#include "export/results_page.h"
#include "export/standings_table.h"
#include "results/standings.h"

namespace {

// The turns that the page's style counts (`.n-1` to `.n-100`). The style is
// the same whatever the cards: the live board puts new standings in the
// body of a page loaded earlier, whose style and policy stay. 100 turns of
// kTvRowsPerTurn rows hold more than 1,400 cards, far more than a day's
// field; a page of more turns shows its first 100.
constexpr int kMostTurns = 100;

// The type sizes of a turn whose one place group is longer than a screen:
// the largest that fits its rows, as a percentage of the normal size.
constexpr int kShrinkSteps[] = {95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30,
                                25, 20, 15, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1};

// One rule a line. The type is sized by the screen's height, so that the
// header, a turn's heading and kTvRowsPerTurn rows fit any screen, whatever
// its width. The turns lie one below the other in a strip as high as the
// screen below the header, which moves up by one turn every
// kTvSecondsPerTurn seconds (a stepped animation over n turns, n from the
// strip's class), so that one turn at a time is in view.
std::string tvStyle() {
  std::string style = R"(*{box-sizing:border-box}
html,body{margin:0;height:100%}
body{display:flex;flex-direction:column;font:min(2.4vw,3.4vh)/1.25 system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,sans-serif;color:#fff;background:#123d1f;overflow:hidden}
header{flex:none;display:flex;justify-content:space-between;align-items:baseline;gap:1em;padding:.3em .8em;border-bottom:.08em solid #9fd39f;white-space:nowrap}
h1{font-size:1.4em;line-height:1.1;margin:0;min-width:0;overflow:hidden;text-overflow:ellipsis}
.facts{margin:0;color:#d9ecd9}
.screen{flex:1;min-height:0;overflow:hidden}
.turns{height:100%;animation:turn calc(var(--n) * )" +
                      std::to_string(kTvSecondsPerTurn) + R"(s) steps(var(--n)) infinite}
@keyframes turn{to{transform:translateY(calc(var(--n) * -100%))}}
.panel{height:100%;overflow:hidden;padding:.2em .8em}
h2{font-size:1.15em;line-height:1.25;margin:.15em 0;color:#ffd54f;white-space:nowrap;overflow:hidden;text-overflow:ellipsis}
table{width:100%;border-collapse:collapse;font-variant-numeric:tabular-nums}
th,td{padding:.1em .35em;line-height:1.25;text-align:left;white-space:nowrap}
thead th{font-size:.65em;font-weight:600;color:#d9ecd9;border-bottom:.1em solid #9fd39f}
td:nth-child(2),td:nth-child(4),td:nth-child(5),td:nth-child(6),th:nth-child(2),th:nth-child(4),th:nth-child(5),th:nth-child(6){text-align:right}
td:nth-child(3){max-width:40vw;overflow:hidden;text-overflow:ellipsis}
td:nth-child(6){font-weight:700}
td:nth-child(7){font-size:.6em;color:#d9ecd9}
tbody tr:nth-child(even){background:rgba(255,255,255,.08)}
tr.nr td{color:#c4d4c4;font-style:italic}
.empty{font-size:1.6em;margin:30vh 0 0;text-align:center}
)";
  for (int n = 1; n <= kMostTurns; ++n) {
    style += ".n-" + std::to_string(n) + "{--n:" + std::to_string(n) + "}\n";
  }
  for (int percent : kShrinkSteps) {
    style += ".shrink-" + std::to_string(percent) + " table{font-size:" + std::to_string(percent) +
             "%}\n";
  }
  return style;
}

// The id of a turn: "tv-class-1" to "tv-class-4", "tv-class-other" for a
// class's first turn, "-2", "-3" ... after it for the next ones.
std::string turnId(const StandingsBlock& block, int turn) {
  std::string id =
      block.classCode == 0 ? "tv-class-other" : "tv-class-" + std::to_string(block.classCode);
  if (turn > 1) id += "-" + std::to_string(turn);
  return id;
}

// The part of a class that one turn shows: lines [begin, end).
struct Turn {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// The lines of one place group starting at `begin`: the ranked lines that
// share its place, or one NR line.
std::size_t groupEnd(const std::vector<StandingLine>& lines, std::size_t begin) {
  std::size_t end = begin + 1;
  if (!lines[begin].ranked) return end;
  while (end < lines.size() && lines[end].ranked &&
         lines[end].placeNumber == lines[begin].placeNumber) {
    ++end;
  }
  return end;
}

std::vector<Turn> turnsOf(const StandingsBlock& block) {
  std::vector<Turn> turns;
  const std::vector<StandingLine>& lines = block.lines;
  std::size_t begin = 0;
  while (begin < lines.size()) {
    Turn turn{begin, begin};
    // Whole groups while they fit; a group longer than a screen alone.
    while (turn.end < lines.size()) {
      std::size_t next = groupEnd(lines, turn.end);
      bool fits = next - turn.begin <= static_cast<std::size_t>(kTvRowsPerTurn);
      if (!fits && turn.end > turn.begin) break;
      turn.end = next;
      if (!fits) break;
    }
    turns.push_back(turn);
    begin = turn.end;
  }
  return turns;
}

// The type size, in percent, at which a turn of `rows` rows fits a screen.
int shrinkPercent(std::size_t rows) {
  for (int percent : kShrinkSteps) {
    if (rows * static_cast<std::size_t>(percent) <= 100u * kTvRowsPerTurn) return percent;
  }
  return kShrinkSteps[std::size(kShrinkSteps) - 1];
}

void appendTurn(std::string& page, const TournamentFile& file, const StandingsBlock& block,
                const Turn& turn, int number, int turnsOfClass) {
  std::size_t rows = turn.end - turn.begin;
  page += "<section class=\"panel";
  if (rows > static_cast<std::size_t>(kTvRowsPerTurn)) {
    page += " shrink-" + std::to_string(shrinkPercent(rows));
  }
  page += "\" id=\"" + turnId(block, number) + "\">\n<h2>";
  appendHtmlText(page, block.label);
  if (turnsOfClass > 1) {
    page += " " + std::to_string(turn.begin + 1);
    if (rows > 1) page += "-" + std::to_string(turn.end);
    page += " OF " + std::to_string(block.lines.size());
  }
  page += "</h2>\n<table>\n";
  appendStandingsRows(page, file, std::span(block.lines).subspan(turn.begin, rows),
                      NoteColumn::kShown);
  page += "</table>\n</section>\n";
}

}  // namespace

std::string tvPage(const TournamentFile& file, const PageOptions& options) {
  StandingsOptions standingsOptions;
  standingsOptions.tieBreak = options.tieBreak;
  Standings standings = computeStandings(file, standingsOptions);
  std::vector<std::vector<Turn>> turns;
  int turnCount = 0;
  for (const StandingsBlock& block : standings.blocks) {
    turns.push_back(turnsOf(block));
    turnCount += static_cast<int>(turns.back().size());
  }

  std::string page;
  page.reserve(8192 + 140 * static_cast<std::size_t>(standings.cards));
  appendPageHead(page, file.tournamentTitle, tvStyle() + phoneCornerStyle(options), options);
  page += "<body>\n<header>\n<h1>";
  appendHtmlText(page, file.tournamentTitle.empty() ? "Results" : file.tournamentTitle);
  page += "</h1>\n<p class=\"facts\">";
  if (!file.courseName.empty()) {
    appendHtmlText(page, file.courseName);
    page += " \xC2\xB7 ";  // a middle dot
  }
  page += std::to_string(standings.cards) + (standings.cards == 1 ? " card" : " cards");
  page += "</p>\n</header>\n";
  if (turnCount == 0) {
    page += "<main class=\"screen\">\n<p class=\"empty\">No cards yet.</p>\n</main>\n";
  } else {
    page += "<main class=\"screen\">\n<div class=\"turns n-" +
            std::to_string(std::min(turnCount, kMostTurns)) + "\">\n";
    for (std::size_t b = 0; b < standings.blocks.size(); ++b) {
      int number = 0;
      for (const Turn& turn : turns[b]) {
        appendTurn(page, file, standings.blocks[b], turn, ++number,
                   static_cast<int>(turns[b].size()));
      }
    }
    page += "</div>\n</main>\n";
  }
  appendPhoneCorner(page, options);
  page += "</body>\n</html>\n";
  return page;
}

std::string phoneCornerStyle(const PageOptions& options) {
  if (options.phoneAddress.empty()) return "";
  // Dark on white whatever the page's colours, as a camera reads a code
  // best.
  return ".phone{position:fixed;right:1vmin;bottom:1vmin;width:16vmin;padding:.6vmin;"
         "background:#fff;color:#000;border-radius:.6vmin;text-align:center;"
         "font:1.5vmin/1.2 system-ui,sans-serif;z-index:10}\n"
         ".phone svg{display:block;width:100%;height:auto}\n"
         ".phone p{margin:.3vmin 0 0;overflow-wrap:anywhere}\n";
}

void appendPhoneCorner(std::string& page, const PageOptions& options) {
  if (options.phoneAddress.empty()) return;
  page += "<aside class=\"phone\">";
  page += options.phoneCodeSvg;
  page += "<p>";
  appendHtmlText(page, options.phoneAddress);
  page += "</p></aside>\n";
}

std::string waitingPage(const std::string& title, const PageOptions& options) {
  static constexpr std::string_view kStyle = R"(*{box-sizing:border-box}
body{margin:0;min-height:100vh;display:flex;flex-direction:column;justify-content:center;align-items:center;text-align:center;padding:1rem;font:clamp(18px,4vw,80px)/1.3 system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,sans-serif;color:#fff;background:#123d1f}
h1{font-size:1.3em;margin:0 0 .5em;overflow-wrap:anywhere}
.waiting{margin:0;letter-spacing:.05em;color:#ffd54f}
.notice{margin:.5em 0 0;font-size:.6em;overflow-wrap:anywhere}
)";
  std::string page;
  appendPageHead(page, title, std::string(kStyle) + phoneCornerStyle(options), options);
  page += "<body>\n";
  if (!title.empty()) {
    page += "<h1>";
    appendHtmlText(page, title);
    page += "</h1>\n";
  }
  page += "<p class=\"waiting\">WAITING FOR THE FIRST CARD</p>\n";
  if (!options.waitingNotice.empty()) {
    page += "<p class=\"notice\">";
    appendHtmlText(page, options.waitingNotice);
    page += "</p>\n";
  }
  appendPhoneCorner(page, options);
  page += "</body>\n</html>\n";
  return page;
}
