#include "serve/live_page_maker.h"

#include <string>

#include "export/long_date.h"
#include "export/results_page.h"
#include "export/tv_page.h"
#include "serve/live_script.h"
#include "serve/response_headers.h"
#include "storage/tournament_file.h"

LivePages makeLivePages(const JournalReading& reading) {
  PageOptions options;
  options.extraHead = "<script>" + std::string(kLiveScript) + "</script>\n";
  LivePages pages;
  bool tables = reading.found && reading.recovery.state.players.exists();
  if (!tables || reading.recovery.cards == 0) {
    std::string title = tables ? reading.recovery.state.tournament.tournamentTitle : "";
    pages.page = waitingPage(title, options);
    pages.tv = pages.page;
  } else {
    TournamentFile file = tournamentFileOf(reading.recovery.state);
    options.dateText = longDate(reading.changed);
    pages.page = resultsPage(file, options);
    pages.tv = tvPage(file, options);
  }
  pages.pagePolicy = pageSecurityPolicy(pages.page);
  pages.tvPolicy = pageSecurityPolicy(pages.tv);
  return pages;
}
