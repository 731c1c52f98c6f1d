#include "export/tv_page.h"

#include <string_view>

#include "export/html_text.h"
#include "export/results_page.h"
#include "export/standings_table.h"
#include "results/standings.h"

namespace {

// The most panels a page can have: the four classes and OTHER CODES.
constexpr int kMostPanels = 5;

// One rule a line. The panels lie on top of each other; with n of them
// each is visible for the first n-th of an n * 15 second cycle, the k-th
// starting its cycle (k - 1) * 15 seconds late and hidden until then.
std::string tvStyle() {
  std::string style = R"(*{box-sizing:border-box}
html,body{margin:0;height:100%}
body{font:clamp(16px,2.4vw,72px)/1.25 system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,sans-serif;color:#fff;background:#123d1f;overflow:hidden}
header{display:flex;flex-wrap:wrap;justify-content:space-between;align-items:baseline;gap:0 1em;padding:.3em .8em;border-bottom:.08em solid #9fd39f}
h1{font-size:1.4em;line-height:1.1;margin:0;overflow-wrap:anywhere}
.facts{margin:0;color:#d9ecd9}
.turn{display:grid;padding:.2em .8em}
.panel{grid-area:1/1;visibility:hidden;overflow:hidden;max-height:calc(100vh - 3.5em)}
.turn-1 .panel{visibility:visible}
h2{font-size:1.15em;margin:.15em 0;color:#ffd54f}
table{width:100%;border-collapse:collapse;font-variant-numeric:tabular-nums}
th,td{padding:.1em .35em;text-align:left;white-space:nowrap}
thead th{font-size:.65em;font-weight:600;color:#d9ecd9;border-bottom:.1em solid #9fd39f}
td:nth-child(2),td:nth-child(4),td:nth-child(5),td:nth-child(6),th:nth-child(2),th:nth-child(4),th:nth-child(5),th:nth-child(6){text-align:right}
td:nth-child(3){max-width:45vw;overflow:hidden;text-overflow:ellipsis}
td:nth-child(6){font-weight:700}
tbody tr:nth-child(even){background:rgba(255,255,255,.08)}
tr.nr td{color:#c4d4c4;font-style:italic}
.empty{font-size:1.6em;margin:30vh 0 0;text-align:center}
)";
  for (int n = 2; n <= kMostPanels; ++n) {
    std::string name = "turn-" + std::to_string(n);
    style += "." + name + " .panel{animation:" + name + " " +
             std::to_string(n * kTvSecondsPerClass) + "s infinite}\n";
    for (int k = 2; k <= n; ++k) {
      style += "." + name + " .panel:nth-child(" + std::to_string(k) +
               "){animation-delay:" + std::to_string((k - 1) * kTvSecondsPerClass) + "s}\n";
    }
    // Visible from the start of the cycle to its n-th, then hidden.
    double share = 100.0 / n;
    std::string end = std::to_string(share);
    end = end.substr(0, end.find('.') + 4);
    style +=
        "@keyframes " + name + "{0%{visibility:visible}" + end + "%,100%{visibility:hidden}}\n";
  }
  return style;
}

// The id of a block's panel: "tv-class-1" to "tv-class-4", "tv-class-other".
std::string panelId(const StandingsBlock& block) {
  return block.classCode == 0 ? "tv-class-other" : "tv-class-" + std::to_string(block.classCode);
}

void appendPanel(std::string& page, const StandingsBlock& block) {
  page += "<section class=\"panel\" id=\"" + panelId(block) + "\">\n<h2>";
  appendHtmlText(page, block.label);
  page += "</h2>\n<table>\n";
  appendStandingsRows(page, block, NoteColumn::kLeftOut);
  page += "</table>\n</section>\n";
}

}  // namespace

std::string tvPage(const TournamentFile& file, const PageOptions& options) {
  StandingsOptions standingsOptions;
  standingsOptions.tieBreak = options.tieBreak;
  Standings standings = computeStandings(file, standingsOptions);
  int panels = 0;
  for (const StandingsBlock& block : standings.blocks) {
    if (!block.lines.empty()) ++panels;
  }

  std::string page;
  page.reserve(8192 + 120 * static_cast<std::size_t>(standings.cards));
  appendPageHead(page, file.tournamentTitle, tvStyle(), options);
  page += "<body>\n<header>\n<h1>";
  appendHtmlText(page, file.tournamentTitle.empty() ? "Results" : file.tournamentTitle);
  page += "</h1>\n<p class=\"facts\">";
  if (!file.courseName.empty()) {
    appendHtmlText(page, file.courseName);
    page += " \xC2\xB7 ";  // a middle dot
  }
  page += std::to_string(standings.cards) + (standings.cards == 1 ? " card" : " cards");
  page += "</p>\n</header>\n";
  if (panels == 0) {
    page += "<main>\n<p class=\"empty\">No cards yet.</p>\n</main>\n";
  } else {
    page += "<main class=\"turn turn-" + std::to_string(panels) + "\">\n";
    for (const StandingsBlock& block : standings.blocks) {
      if (!block.lines.empty()) appendPanel(page, block);
    }
    page += "</main>\n";
  }
  page += "</body>\n</html>\n";
  return page;
}

std::string waitingPage(const std::string& title, const PageOptions& options) {
  static constexpr std::string_view kStyle = R"(*{box-sizing:border-box}
body{margin:0;min-height:100vh;display:flex;flex-direction:column;justify-content:center;align-items:center;text-align:center;padding:1rem;font:clamp(18px,4vw,80px)/1.3 system-ui,-apple-system,"Segoe UI",Roboto,"Helvetica Neue",Arial,sans-serif;color:#fff;background:#123d1f}
h1{font-size:1.3em;margin:0 0 .5em;overflow-wrap:anywhere}
.waiting{margin:0;letter-spacing:.05em;color:#ffd54f}
)";
  std::string page;
  appendPageHead(page, title, kStyle, options);
  page += "<body>\n";
  if (!title.empty()) {
    page += "<h1>";
    appendHtmlText(page, title);
    page += "</h1>\n";
  }
  page += "<p class=\"waiting\">WAITING FOR THE FIRST CARD</p>\n</body>\n</html>\n";
  return page;
}
