/*
 * Builds pages with resultsPage from small tournaments and compares the HTML literally, either by
 * searching for a fragment or by cutting out a section with between, which keeps both of its
 * marks. Many tests share one field of five cards in which a tie, an incomplete card and an
 * unknown class code occur together. Since the comparisons are exact, a changed tag, class name or
 * line break in the page has to be changed here as well.
 */
#include "export/results_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/html_text.h"
#include "testing/test_cards.h"
#include "testing/text_between.h"

namespace {

// Overlapping matches count too, as the search goes on one character after the last find: "aa"
// occurs twice in "aaa".
std::size_t count(const std::string& page, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1)) {
    ++n;
  }
  return n;
}

// Two men members tied on net 75, told apart by the back nine; a ladies
// member; an NR card with the lowest gross of the men; and an unknown code.
TournamentFile dayWithTies() {
  // The sums behind the expected pages: Ann 39 + 36 = 75, less 2 is net 73; Bob 42 + 40 and Carl
  // 40 + 42 are both 82, less 7 is 75; Eve 90 less 12 is 78. Dan's 0 on hole 10 makes his card NR,
  // though 36 + 32 = 68 would otherwise lead the men. Eve's code 2.5 is not rounded to a class and
  // lands under OTHER CODES.
  return testTournament({
      cardRecord(1, "ANN LEE", 3, "543744345/443544345", 2),
      cardRecord(2, "BOB KING", 1, "554544465/454645345", 7),  // 82, back 40
      cardRecord(3, "CARL DIX", 1, "454645345/554544465", 7),  // 82, back 42
      cardRecord(4, "DAN NOLL", 1, "444444444/044444444", 0),  // NR, gross 68
      cardRecord(5, "EVE ODD", 2.5f, "555555555/555555555", 12),
  });
}

TEST(ResultsPageTest, HeadIsSelfContainedWithLanguageCharsetViewportAndTitle) {
  PageOptions options;
  std::string page = resultsPage(dayWithTies(), options);
  // Position 0 is required because the doctype must open the page. The charset comes before the
  // title so that a browser knows the encoding when it reaches that text.
  EXPECT_EQ(0u, page.find("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, "
                          "initial-scale=1\">\n<title>SPRING OPEN</title>\n<style>\n"));
  // The two closing tags with their line breaks are 8 + 8 = 16 characters, so this compares the
  // very end of the page.
  EXPECT_EQ("</body>\n</html>\n", page.substr(page.size() - 16));
  // Nothing to run and nothing fetched: no script, no link, no source, no
  // address of any kind.
  for (const char* absent :
       {"<script", "<link", "src=", "href=", "url(", "@import", "http", "http-equiv"}) {
    // This holds for default options: a refresh brings in `http-equiv`, and extraHead may carry a
    // script, as the next test but one shows.
    EXPECT_EQ(std::string::npos, page.find(absent)) << absent;
  }
  EXPECT_EQ(1u, count(page, "<style>"));
  EXPECT_NE(std::string::npos, page.find("@media print{\n@page{size:A4 portrait;"));
}

TEST(ResultsPageTest, AnUntitledTournamentIsTitledResults) {
  TournamentFile file = testTournament({});
  // testTournament sets a title of its own, so it has to be cleared to reach the fallback.
  file.tournamentTitle = "";
  std::string page = resultsPage(file, PageOptions());
  EXPECT_NE(std::string::npos, page.find("<title>Results</title>"));
  EXPECT_NE(std::string::npos, page.find("<h1>Results</h1>"));
}

TEST(ResultsPageTest, LiveOptionsAddARefreshAndTheCallersOwnElementToTheHead) {
  PageOptions options;
  options.refreshSeconds = 5;
  options.extraHead = "<script>poll()</script>\n";
  std::string page = resultsPage(dayWithTies(), options);
  std::string head = between(page, "<head>", "</head>");
  EXPECT_NE(std::string::npos, head.find("<meta http-equiv=\"refresh\" content=\"5\">\n<title>"));
  // The caller's element goes in unescaped and last, directly before the closing tag, so it must
  // be finished markup.
  EXPECT_NE(std::string::npos, head.find("</style>\n<script>poll()</script>\n</head>"));
}

TEST(ResultsPageTest, TitleLineHasCourseDateAndCards) {
  // An empty course or date drops out together with its middle dot (\xC2\xB7), so no separator is
  // left hanging at the end of the line.
  struct Case {
    std::vector<PlayerRecord> records;
    std::string course;
    std::string date;
    std::string expected;
  };
  const Case cases[] = {
      {dayWithTies().records, "RIVERSIDE", "24 December 2026",
       "<h1>SPRING OPEN</h1>\n<p class=\"facts\">RIVERSIDE \xC2\xB7 24 December 2026 \xC2\xB7 "
       "5 cards</p>"},
      {{cardRecord(1, "ANN LEE", 3, "543744345/443544345", 2)},
       "RIVERSIDE",
       "",
       "<h1>SPRING OPEN</h1>\n<p class=\"facts\">RIVERSIDE \xC2\xB7 1 card</p>"},
      {{}, "", "", "<h1>SPRING OPEN</h1>\n<p class=\"facts\">0 cards</p>"},
  };
  for (const Case& c : cases) {
    TournamentFile file = testTournament(c.records);
    file.courseName = c.course;
    PageOptions options;
    options.dateText = c.date;
    EXPECT_NE(std::string::npos, resultsPage(file, options).find(c.expected)) << c.expected;
  }
}

TEST(ResultsPageTest, OneTablePerClassWithCardsInTheOrderOfTheStandings) {
  // Default options carry no prize terms. With the default terms the prize list would name MENS
  // GUEST, and the searches for its absence below would fail.
  std::string page = resultsPage(dayWithTies(), PageOptions());
  // Bob is ahead of Carl by the back nine less half the handicap: 40 - 3.5 = 36.5 against 42 - 3.5
  // = 38.5. Dan's net 68 is the lowest, yet he comes last without a note, because an NR card
  // follows the ranked ones.
  EXPECT_EQ(
      "<table id=\"class-1\">\n<caption>MENS MEMBER</caption>\n<thead><tr>"
      "<th scope=\"col\">Place</th><th scope=\"col\">No.</th><th scope=\"col\">Name</th>"
      "<th scope=\"col\">Gross</th><th scope=\"col\"><abbr title=\"Handicap\">Hcp</abbr></th>"
      "<th scope=\"col\">Net</th><th scope=\"col\">Tie-break</th></tr></thead>\n<tbody>\n"
      "<tr><td>1</td><td>2</td><td>BOB KING</td><td>82</td><td>7</td><td>75</td>"
      "<td>BACK 9 36.5</td></tr>\n"
      "<tr><td>2</td><td>3</td><td>CARL DIX</td><td>82</td><td>7</td><td>75</td>"
      "<td>BACK 9 38.5</td></tr>\n"
      "<tr class=\"nr\"><td>NR</td><td>4</td><td>DAN NOLL</td><td>68</td><td>0</td>"
      "<td>68</td><td></td></tr>\n"
      "</tbody>\n</table>",
      between(page, "<table id=\"class-1\">", "</table>"));
  EXPECT_NE(std::string::npos, page.find("<caption>LADIES MEMBER</caption>"));
  EXPECT_NE(std::string::npos,
            page.find("<table id=\"class-other\">\n<caption>OTHER CODES</caption>"));
  EXPECT_NE(std::string::npos, page.find("<td>EVE ODD</td><td>90</td><td>12</td><td>78</td>"));
  // Classes without cards have no table.
  EXPECT_EQ(std::string::npos, page.find("MENS GUEST"));
  EXPECT_EQ(std::string::npos, page.find("LADIES GUEST"));
  // The order of the tables is the order of the classes.
  EXPECT_LT(page.find("id=\"class-1\""), page.find("id=\"class-3\""));
  // A missing text gives npos, the largest value. The class-3 table stands on the left here, so
  // its absence fails this line even though it would pass the one above.
  EXPECT_LT(page.find("id=\"class-3\""), page.find("id=\"class-other\""));
}

TEST(ResultsPageTest, TheTieBreakMethodDecidesThePlacesAndTheNote) {
  PageOptions options;
  // With no tie-break both nets of 75 share the first place, shown as T1, and there is no back
  // nine to note.
  options.tieBreak = TieBreak::kNone;
  std::string page = resultsPage(dayWithTies(), options);
  std::string men = between(page, "<table id=\"class-1\">", "</table>");
  EXPECT_NE(std::string::npos, men.find("<tr><td>T1</td><td>2</td><td>BOB KING</td>"));
  EXPECT_NE(std::string::npos, men.find("<tr><td>T1</td><td>3</td><td>CARL DIX</td>"));
  EXPECT_EQ(std::string::npos, men.find("BACK 9"));
  EXPECT_NE(std::string::npos, page.find("Equal scores share the place."));
}

// The prize list of the terms, in the words of `callaway prizes`: first,
// or after the standings for the live board; none without terms.
TEST(ResultsPageTest, ThePrizeListOfTheTermsWithTheReasonOfEachAward) {
  PageOptions options;
  // These terms offer three places by net in each of four classes. The men have two complete
  // cards, so two awards appear; Dan's NR card takes none, and Eve's code matches no prize.
  options.prizeTerms = defaultPrizeTerms();
  std::string page = resultsPage(dayWithTies(), options);
  // The countback reason stands with the winner it favoured, not with the second. A class without
  // a complete card keeps its section and says why nothing is awarded.
  EXPECT_EQ(
      "<section id=\"prizes\">\n<h2>Prizes</h2>\n<div class=\"prizes\">\n"
      "<section class=\"prize\"><h3>MENS MEMBER</h3><p class=\"rule\">BY NET, CLASS 1, 3 PLACES, "
      "TIES ON COUNTBACK</p>\n<ol class=\"awards\">\n"
      "<li class=\"award\"><span class=\"place\">1ST</span> <span class=\"no\">2</span> "
      "<span class=\"name\">BOB KING</span> <span class=\"class\">MENS MEMBER</span> "
      "<span class=\"score\">NET 75</span><ul class=\"reasons\"><li>ON COUNTBACK: BACK 9 36.5 "
      "AGAINST 38.5</li></ul></li>\n"
      "<li class=\"award\"><span class=\"place\">2ND</span> <span class=\"no\">3</span> "
      "<span class=\"name\">CARL DIX</span> <span class=\"class\">MENS MEMBER</span> "
      "<span class=\"score\">NET 75</span></li>\n</ol></section>\n"
      "<section class=\"prize\"><h3>MENS GUEST</h3><p class=\"rule\">BY NET, CLASS 2, 3 PLACES, "
      "TIES ON COUNTBACK</p>\n<p class=\"none\">NOT AWARDED: NO COMPLETE CARD</p></section>\n"
      "<section class=\"prize\"><h3>LADIES MEMBER</h3><p class=\"rule\">BY NET, CLASS 3, 3 "
      "PLACES, TIES ON COUNTBACK</p>\n<ol class=\"awards\">\n"
      "<li class=\"award\"><span class=\"place\">1ST</span> <span class=\"no\">1</span> "
      "<span class=\"name\">ANN LEE</span> <span class=\"class\">LADIES MEMBER</span> "
      "<span class=\"score\">NET 73</span></li>\n</ol></section>\n"
      "<section class=\"prize\"><h3>LADIES GUEST</h3><p class=\"rule\">BY NET, CLASS 4, 3 "
      "PLACES, TIES ON COUNTBACK</p>\n<p class=\"none\">NOT AWARDED: NO COMPLETE CARD</p>"
      "</section>\n</div>\n</section>\n<section id=\"standings\">",
      between(page, "<section id=\"prizes\">", "<section id=\"standings\">"));
  EXPECT_LT(page.find("<section id=\"prizes\">"), page.find("<section id=\"standings\">"));

  // The terms stay in `options`, so just the position of the list changes: it moves between the
  // standings and the holes.
  options.prizesAfterStandings = true;
  page = resultsPage(dayWithTies(), options);
  EXPECT_LT(page.find("<section id=\"standings\">"), page.find("<section id=\"prizes\">"));
  EXPECT_LT(page.find("<section id=\"prizes\">"), page.find("<section id=\"holes\">"));

  EXPECT_EQ(std::string::npos, resultsPage(dayWithTies(), PageOptions()).find("id=\"prizes\""));
}

// Side prizes and the twos, and terms that give nothing.
TEST(ResultsPageTest, SidePrizesAndTwosFollowThePrizes) {
  PageOptions options;
  options.prizeTerms = PrizeTerms();
  // The second value is the player number. Player 4 is Dan, whose NR card still wins a side prize
  // but is marked; player 9 has no card, so the prize is listed as not given instead of being
  // dropped.
  options.prizeTerms->sidePrizes = {{"NEAREST & DEAR", 4, 1}, {"LONG", 9, 2}};
  // The pool is in hundredths: 1000 is shown as 10.00. No hole in this field was played in two,
  // and Dan's 0 does not count as one, so the whole pool is left.
  options.prizeTerms->twos = {true, 1000};
  std::string page = resultsPage(dayWithTies(), options);
  EXPECT_EQ(
      "<div class=\"prizes\">\n"
      "<section class=\"prize\" id=\"side-prizes\"><h3>Side prizes</h3>\n<ol class=\"sides\">\n"
      "<li class=\"side\"><span class=\"prize\">NEAREST &amp; DEAR</span> <span class=\"no\">4"
      "</span> <span class=\"name\">DAN NOLL</span> <span class=\"class\">MENS MEMBER</span> "
      "<span class=\"nr\">NR</span></li>\n"
      "<li class=\"side\"><span class=\"prize\">LONG</span> <span class=\"refused\">NO CARD FOR "
      "PLAYER 9 - NOT GIVEN</span></li>\n</ol></section>\n"
      "<section class=\"prize\" id=\"twos\"><h3>Twos</h3><p class=\"rule\">TWOS: POOL 10.00, NO "
      "TWOS SCORED</p>\n<p class=\"left\">10.00 LEFT IN THE POOL</p></section>\n</div>\n</section>",
      between(page, "<div class=\"prizes\">\n", "</div>\n</section>"));

  // Terms that are present but empty still give the section, with a sentence in it; without terms
  // there is no section.
  options.prizeTerms = PrizeTerms();
  page = resultsPage(dayWithTies(), options);
  EXPECT_NE(std::string::npos,
            page.find("<div class=\"prizes\">\n<p>The terms give no prizes.</p>\n</div>"));
}

TEST(ResultsPageTest, TextsFromTheFileNeverBecomeMarkupAndThePageIsValidUtf8) {
  // The byte \xE9 opens a three-byte sequence in UTF-8, and the space after it breaks that off, so
  // it must come out as the replacement character \xEF\xBF\xBD.
  TournamentFile file = testTournament({
      cardRecord(1, "<script>alert(1)</script>", 1, "543744345/443544345", 2),
      cardRecord(2, "A & B", 1, "554544465/454645345", 7),
      cardRecord(3, "O'NEIL \"BUD\"", 2, "554544465/454645345", 7),
      cardRecord(4, "REN\xE9 <b>", 2, "554544465/454645345", 7),
  });
  file.tournamentTitle = "CUP & PLATE <2026>";
  file.courseName = "<i>PINE</i>";
  PageOptions options;
  options.dateText = "<u>";
  // The terms open a second path for the names: the <script> card has the best net of its class,
  // 73 against 75, so it reaches the prize list too.
  options.prizeTerms = defaultPrizeTerms();
  options.prizeTerms->sidePrizes = {{"<b>PIN</b>", 2, 1}};
  std::string page = resultsPage(file, options);

  EXPECT_NE(std::string::npos, page.find("<title>CUP &amp; PLATE &lt;2026&gt;</title>"));
  EXPECT_NE(std::string::npos, page.find("<h1>CUP &amp; PLATE &lt;2026&gt;</h1>"));
  EXPECT_NE(std::string::npos, page.find("&lt;i&gt;PINE&lt;/i&gt; \xC2\xB7 &lt;u&gt;"));
  EXPECT_NE(std::string::npos, page.find("<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>"));
  EXPECT_NE(std::string::npos, page.find("<td>A &amp; B</td>"));
  EXPECT_NE(std::string::npos, page.find("<td>O&#39;NEIL &quot;BUD&quot;</td>"));
  EXPECT_NE(std::string::npos, page.find("<td>REN\xEF\xBF\xBD &lt;b&gt;</td>"));
  // The closing bracket matters, as `<b` alone would also match `<body>`.
  for (const char* element : {"<script", "<b>", "<i>", "<u>"}) {
    EXPECT_EQ(std::string::npos, page.find(element)) << element;
  }
  EXPECT_EQ(page, validUtf8(page));
}

TEST(ResultsPageTest, HolesTableHasEveryHoleAndTheChartItsBars) {
  std::string page = resultsPage(dayWithTies(), PageOptions());
  // Hole 1 adds up to 23 over five cards, so 4.60, with two scores at par and three one over. Hole
  // 10 has 4, 4, 5 and 5, so 18 / 4 = 4.50; counting Dan's 0 would give 18 / 5 = 3.60, below par.
  std::string holes = between(page, "<table class=\"holes\">", "</table>");
  EXPECT_EQ(18u, count(holes, "<tr><th scope=\"row\">"));
  // Hole 1, par 4: 5 5 4 4 5 from the five cards.
  EXPECT_NE(std::string::npos,
            holes.find("<tr><th scope=\"row\">1</th><td>4</td><td>4.60</td><td>+0.60</td>"
                       "<td>0</td><td>0</td><td>2</td><td>3</td><td>0</td></tr>"));
  // Hole 10: the NR card has no score there, so four count.
  EXPECT_NE(std::string::npos,
            holes.find("<tr><th scope=\"row\">10</th><td>4</td><td>4.50</td><td>+0.50</td>"
                       "<td>0</td><td>0</td><td>2</td><td>2</td><td>0</td></tr>"));
  // The quote after `bar` is left open so that a bar with further class names is counted as well.
  EXPECT_EQ(18u, count(page, "<rect class=\"bar"));
  EXPECT_NE(std::string::npos, page.find("<figure>\n<svg class=\"chart\""));

  // Without scores there is nothing to average, so dashes stand in while the rows and their pars
  // remain.
  std::string none = resultsPage(testTournament({}), PageOptions());
  EXPECT_NE(std::string::npos,
            none.find("<tr><th scope=\"row\">1</th><td>4</td><td>-</td><td>-</td><td>0</td>"));
}

}  // namespace
