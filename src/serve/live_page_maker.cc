/*
 * Turns one reading of the journal into the page and the television page, with a security policy
 * for each. Both start from shared options, then branch: waiting pages while there are no cards,
 * standings once there are. The policies are computed last, from the finished text.
 */
#include "serve/live_page_maker.h"

#include <string>

#include "export/long_date.h"
#include "export/results_page.h"
#include "export/tv_page.h"
#include "serve/live_script.h"
#include "serve/response_headers.h"
#include "storage/tournament_file.h"

LivePages makeLivePages(const JournalReading& reading, const PhoneCorner& corner,
                        const std::optional<PrizeTerms>& terms) {
  PageOptions options;
  options.extraHead = "<script>" + std::string(kLiveScript) + "</script>\n";
  if (!reading.error.isOk()) {
    options.waitingNotice = "THE CARD JOURNAL CANNOT BE READ: " + reading.error.text();
  }
  // Copied after the script and the notice are set, so both pages carry them; the phone corner
  // added below stays on the television.
  PageOptions tvOptions = options;
  tvOptions.phoneAddress = corner.address;
  tvOptions.phoneCodeSvg = corner.codeSvg;
  LivePages pages;
  bool tables = reading.found && reading.recovery.state.players.exists();
  if (!tables || reading.recovery.cards == 0) {
    std::string title = tables ? reading.recovery.state.tournament.tournamentTitle : "";
    pages.page = waitingPage(title, options);
    pages.tv = waitingPage(title, tvOptions);
  } else {
    TournamentFile file = tournamentFileOf(reading.recovery.state);
    // The television's options were copied earlier, so the date has to be set in both.
    options.dateText = longDate(reading.changed);
    tvOptions.dateText = options.dateText;
    PageOptions pageOptions = options;
    pageOptions.prizeTerms = terms;
    pageOptions.prizesAfterStandings = true;
    pages.page = resultsPage(file, pageOptions);
    pages.tv = tvPage(file, tvOptions);
  }
  // The policy must match the final bytes, so nothing may change a page after this.
  pages.pagePolicy = pageSecurityPolicy(pages.page);
  pages.tvPolicy = pageSecurityPolicy(pages.tv);
  return pages;
}
