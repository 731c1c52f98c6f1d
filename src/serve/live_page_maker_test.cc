#include "serve/live_page_maker.h"

#include <gtest/gtest.h>

#include <string>

#include "export/results_page.h"
#include "export/tv_page.h"
#include "serve/live_script.h"
#include "serve/response_headers.h"
#include "storage/tournament_file.h"
#include "testing/scripted_session.h"
#include "testing/tournament_fixture.h"

namespace {

// The journal of SPRING OPEN after `keys`, read as the follower reads it.
JournalReading readingAfter(const std::vector<std::string>& keys) {
  ScriptedSession session;
  session.keyboard.type(keys);
  session.run();
  JournalReading reading;
  reading.found = replayJournal(session.journal.journals.at(0), reading.recovery);
  reading.changed = LocalTime{2026, 12, 22, 14, 2, 11};
  return reading;
}

PageOptions liveOptions() {
  PageOptions options;
  options.extraHead = "<script>" + std::string(kLiveScript) + "</script>\n";
  return options;
}

TEST(LivePageMakerTest, TheResultsAndTelevisionPagesOfTheJournalsTournament) {
  JournalReading reading = readingAfter(springOpenKeys());
  ASSERT_TRUE(reading.found);
  ASSERT_EQ(3, reading.recovery.cards);

  // The file the journal's tournament saves as, read back.
  TournamentFile file = tournamentFileOf(reading.recovery.state);
  TournamentFile saved;
  ASSERT_TRUE(parseTournament(springOpenFile(), saved).isOk());
  EXPECT_EQ(saved.tournamentTitle, file.tournamentTitle);
  ASSERT_EQ(saved.records.size(), file.records.size());
  for (std::size_t i = 0; i < saved.records.size(); ++i) {
    EXPECT_EQ(saved.records[i].playerName, file.records[i].playerName) << i;
    EXPECT_EQ(saved.records[i].netScore, file.records[i].netScore) << i;
  }

  LivePages pages = makeLivePages(reading);
  PageOptions options = liveOptions();
  options.dateText = "22 December 2026";
  EXPECT_EQ(resultsPage(file, options), pages.page);
  EXPECT_EQ(tvPage(file, options), pages.tv);
  EXPECT_EQ(pageSecurityPolicy(pages.page), pages.pagePolicy);
  EXPECT_EQ(pageSecurityPolicy(pages.tv), pages.tvPolicy);
  // Each page has the one script, and its policy names it.
  for (const std::string* page : {&pages.page, &pages.tv}) {
    EXPECT_EQ(std::vector<std::string_view>{kLiveScript}, inlineElementTexts(*page, "script"));
  }
  EXPECT_NE(std::string::npos, pages.pagePolicy.find(sha256Source(kLiveScript)));
  EXPECT_EQ("", pages.version);  // the board's to give
}

TEST(LivePageMakerTest, WaitsUntilThereIsACard) {
  const PageOptions options = liveOptions();
  JournalReading none;
  LivePages waiting = makeLivePages(none);
  EXPECT_EQ(waitingPage("", options), waiting.page);
  EXPECT_EQ(waiting.page, waiting.tv);
  EXPECT_EQ(pageSecurityPolicy(waiting.page), waiting.pagePolicy);
  EXPECT_EQ(waiting.pagePolicy, waiting.tvPolicy);

  // Set up, no card yet: the title, still waiting.
  JournalReading setUp = readingAfter(springOpenSetupKeys());
  ASSERT_TRUE(setUp.found);
  ASSERT_EQ(0, setUp.recovery.cards);
  EXPECT_EQ(waitingPage("SPRING OPEN", options), makeLivePages(setUp).page);
  EXPECT_EQ(waitingPage("SPRING OPEN", options), makeLivePages(setUp).tv);
}

// Open beyond this machine, the television (and only it) shows where a
// phone finds the board, before the first card and after; a journal that
// cannot be read says so on the waiting page.
TEST(LivePageMakerTest, TheTelevisionTellsAPhoneWhereTheBoardIs) {
  PhoneCorner corner{"http://192.168.1.20:8080/?a=1&b=2", "<svg>CODE</svg>"};
  const std::string shown =
      "<aside class=\"phone\"><svg>CODE</svg><p>http://192.168.1.20:8080/?a=1&amp;b=2</p>"
      "</aside>";
  struct Case {
    const char* what;
    JournalReading reading;
  } cases[] = {
      {"no journal", JournalReading()},
      {"set up", readingAfter(springOpenSetupKeys())},
      {"three cards", readingAfter(springOpenKeys())},
  };
  for (const Case& c : cases) {
    LivePages pages = makeLivePages(c.reading, corner);
    EXPECT_NE(std::string::npos, pages.tv.find(shown)) << c.what;
    EXPECT_NE(std::string::npos, pages.tv.find(".phone{position:fixed;right:1vmin;bottom:1vmin;"))
        << c.what;
    EXPECT_EQ(std::string::npos, pages.page.find("class=\"phone\"")) << c.what;
    // The corner's rules are in the page's one style, which the policy names.
    EXPECT_EQ(pageSecurityPolicy(pages.tv), pages.tvPolicy) << c.what;
    EXPECT_EQ(1u, inlineElementTexts(pages.tv, "style").size()) << c.what;
    // Without an address, nothing of it.
    EXPECT_EQ(std::string::npos, makeLivePages(c.reading).tv.find("phone")) << c.what;
  }

  JournalReading unreadable;
  unreadable.error = IoStatus::error("Device I/O error");
  LivePages pages = makeLivePages(unreadable);
  const std::string notice =
      "<p class=\"waiting\">WAITING FOR THE FIRST CARD</p>\n"
      "<p class=\"notice\">THE CARD JOURNAL CANNOT BE READ: Device I/O error</p>\n";
  EXPECT_NE(std::string::npos, pages.page.find(notice)) << pages.page;
  EXPECT_NE(std::string::npos, pages.tv.find(notice));
}

}  // namespace

namespace {

// With the club's terms the results page shows their prize list below the
// standings, the same as the page's builder makes it; the television does
// not change.
TEST(LivePageMakerTest, TheTermsPrizeListGoesBelowTheStandings) {
  JournalReading reading = readingAfter(springOpenKeys());
  PrizeTerms terms = defaultPrizeTerms();
  terms.sidePrizes = {{"NEAREST THE PIN", 2, 1}};
  LivePages pages = makeLivePages(reading, PhoneCorner(), terms);
  TournamentFile file = tournamentFileOf(reading.recovery.state);
  PageOptions options = liveOptions();
  options.dateText = "22 December 2026";
  EXPECT_EQ(tvPage(file, options), pages.tv);
  options.prizeTerms = terms;
  options.prizesAfterStandings = true;
  EXPECT_EQ(resultsPage(file, options), pages.page);
  std::size_t standings = pages.page.find("<section id=\"standings\">");
  std::size_t prizes = pages.page.find("<section id=\"prizes\">");
  ASSERT_NE(std::string::npos, prizes);
  EXPECT_LT(standings, prizes);
  EXPECT_NE(std::string::npos, pages.page.find("<span class=\"prize\">NEAREST THE PIN</span> "
                                               "<span class=\"no\">2</span> "
                                               "<span class=\"name\">BOB KING</span>"));
  // Without terms, no prize list.
  EXPECT_EQ(std::string::npos, makeLivePages(reading).page.find("id=\"prizes\""));
}

}  // namespace
