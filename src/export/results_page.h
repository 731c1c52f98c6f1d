// The results page: one self-contained HTML5 file with the standings of a
// tournament file, its prize list and how the holes played. `callaway export
// --html` writes it and the live leaderboard serves it: one builder for
// both.
#ifndef CALLAWAY_EXPORT_RESULTS_PAGE_H_
#define CALLAWAY_EXPORT_RESULTS_PAGE_H_

#include <optional>
#include <string>
#include <string_view>

#include "prizes/prize_terms.h"
#include "results/standings.h"
#include "storage/tournament_file.h"

struct PageOptions {
  // How ties in net are broken in the standings.
  TieBreak tieBreak = TieBreak::kCountback;
  // The date written under the title ("24 December 2026"); left out when
  // empty. Shown as text, escaped like the file's texts.
  std::string dateText;
  // Above 0: the page has the browser load it again after that many
  // seconds (a <meta http-equiv="refresh">).
  int refreshSeconds = 0;
  // Markup put at the end of the head as it stands (one small element of
  // the caller's own, such as a script for live updates). Never text from a
  // file: it is not escaped.
  std::string extraHead;
  // The club's terms: the page shows the prize list they give (the one
  // allocation of `callaway prizes`), first or, with prizesAfterStandings,
  // after the standings; without terms the page has no prize list.
  std::optional<PrizeTerms> prizeTerms;
  bool prizesAfterStandings = false;
  // The television and waiting pages only: when the board can be reached
  // beyond this machine, the address of the page for phones, shown as text
  // in a corner (escaped), and its QR code beside it, an <svg> element of
  // the caller's own (not escaped). Nothing when the address is empty.
  std::string phoneAddress;
  std::string phoneCodeSvg;
  // The waiting page only: a line under its own that says why there is
  // nothing to show (a journal that cannot be read); escaped.
  std::string waitingNotice;
};

// The page's bytes for `file`: the head (lang, charset, viewport, the
// tournament's title as <title>, the inline style, no script and nothing
// fetched); the title, course, date and number of cards; the prize list
// of options.prizeTerms (appendPrizeList), before the standings or after
// them as the options say; the standings
// of computeStandings by net, one table per class with cards, NR cards
// last; the holes' par, average and counts from every card, and their
// chart. Every text from the file is made valid UTF-8 and escaped, so
// nothing in it becomes markup. Linear in the cards apart from the sort.
std::string resultsPage(const TournamentFile& file, const PageOptions& options);

// Appends the start of a page up to its "</head>\n": the doctype, lang,
// charset and viewport, the refresh of `options` when asked for, `title`
// (escaped; "Results" when empty) as <title>, `style` inline, and
// options.extraHead. The results page begins so; so can any other page of
// the same standings.
void appendPageHead(std::string& page, std::string_view title, std::string_view style,
                    const PageOptions& options);

#endif  // CALLAWAY_EXPORT_RESULTS_PAGE_H_
