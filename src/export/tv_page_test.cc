/*
 * Checks the HTML of the television page and the waiting page as text. The content tests build
 * small tournaments and compare the whole body, while the style test looks for the fragments that
 * the turning depends on. The paging test makes classes from lists of tie sizes with
 * classOfPlaces, renders them with tvPage, and has turnsOf read the panels back as short strings
 * to compare with a table.
 */
#include "export/tv_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/test_cards.h"
#include "testing/text_between.h"

namespace {

// Card 1 is in class 3, the others are in class 1 and class 2 is empty, so the page has to group
// the cards itself. The two 82s with handicap 7 tie at net 75. The 0 on hole 10 makes card 4 an
// NR, and its name has markup to escape.
TournamentFile twoClasses() {
  return testTournament({
      cardRecord(1, "ANN LEE", 3, "543744345/443544345", 2),
      cardRecord(2, "BOB KING", 1, "554544465/454645345", 7),              // 82, back 40
      cardRecord(3, "CARL DIX", 1, "454645345/554544465", 7),              // 82, back 42
      cardRecord(4, "DAN <b>NOLL</b> & CO", 1, "444444444/044444444", 0),  // NR
  });
}

TEST(TvPageTest, OnePanelPerClassWithCardsInTheOrderOfTheStandings) {
  std::string page = tvPage(twoClasses(), PageOptions());
  // The tie at net 75 is settled by the back nine less half the handicap: 40 - 3.5 = 36.5 comes
  // before 42 - 3.5 = 38.5. The NR card is last although its net of 68 is the lowest in the class.
  // In the literal, the space after \xB7 also ends the hex escape; a digit right there would be
  // read into it.
  EXPECT_EQ(
      "<body>\n<header>\n<h1>SPRING OPEN</h1>\n<p class=\"facts\">RIVERSIDE \xC2\xB7 4 cards</p>\n"
      "</header>\n<main class=\"screen\">\n<div class=\"turns n-2\">\n"
      "<section class=\"panel\" id=\"tv-class-1\">\n<h2>MENS MEMBER</h2>\n<table>\n"
      "<thead><tr><th scope=\"col\">Place</th><th scope=\"col\">No.</th>"
      "<th scope=\"col\">Name</th><th scope=\"col\">Gross</th>"
      "<th scope=\"col\"><abbr title=\"Handicap\">Hcp</abbr></th><th scope=\"col\">Net</th>"
      "<th scope=\"col\">Tie-break</th></tr></thead>\n<tbody>\n"
      "<tr><td>1</td><td>2</td><td>BOB KING</td><td>82</td><td>7</td><td>75</td>"
      "<td>BACK 9 36.5</td></tr>\n"
      "<tr><td>2</td><td>3</td><td>CARL DIX</td><td>82</td><td>7</td><td>75</td>"
      "<td>BACK 9 38.5</td></tr>\n"
      "<tr class=\"nr\"><td>NR</td><td>4</td><td>DAN &lt;b&gt;NOLL&lt;/b&gt; &amp; CO</td>"
      "<td>68</td><td>0</td><td>68</td><td></td></tr>\n"
      "</tbody>\n</table>\n</section>\n"
      "<section class=\"panel\" id=\"tv-class-3\">\n<h2>LADIES MEMBER</h2>\n<table>\n"
      "<thead><tr><th scope=\"col\">Place</th><th scope=\"col\">No.</th>"
      "<th scope=\"col\">Name</th><th scope=\"col\">Gross</th>"
      "<th scope=\"col\"><abbr title=\"Handicap\">Hcp</abbr></th><th scope=\"col\">Net</th>"
      "<th scope=\"col\">Tie-break</th></tr></thead>\n<tbody>\n"
      "<tr><td>1</td><td>1</td><td>ANN LEE</td><td>75</td><td>2</td><td>73</td><td></td></tr>\n"
      "</tbody>\n</table>\n</section>\n"
      "</div>\n</main>\n</body>\n</html>\n",
      page.substr(page.find("<body>")));
}

TEST(TvPageTest, TurnsByItsStyleAloneWithTheSameStyleWhateverTheCards) {
  PageOptions options;
  options.extraHead = "<script>live()</script>\n";
  std::string page = tvPage(twoClasses(), options);
  EXPECT_EQ(0u, page.find("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, "
                          "initial-scale=1\">\n<title>SPRING OPEN</title>\n<style>\n"));
  EXPECT_NE(std::string::npos, page.find("</style>\n<script>live()</script>\n</head>\n"));
  // The strip of turns moves up one screen every 15 seconds, n turns in
  // n steps; n comes from the strip's class.
  EXPECT_NE(std::string::npos,
            page.find(".turns{height:100%;animation:turn calc(var(--n) * 15s) steps(var(--n)) "
                      "infinite}\n@keyframes turn{to{transform:translateY(calc(var(--n) * "
                      "-100%))}}\n"));
  // The value --n gives both the duration and the steps: n-2 runs 30 seconds in 2 steps. The rules
  // for other counts must be there too, as the style may not change with the cards.
  EXPECT_NE(std::string::npos, page.find("\n.n-1{--n:1}\n.n-2{--n:2}\n"));
  EXPECT_NE(std::string::npos, page.find("\n.n-100{--n:100}\n.shrink-95 table{font-size:95%}\n"));
  // The type follows the screen's height as well as its width.
  EXPECT_NE(std::string::npos, page.find("font:min(2.4vw,3.4vh)/1.25 "));
  // The live board changes the body of a page whose style stays: one style
  // (and one policy hash) fits every field.
  std::string style = between(page, "<style>", "</style>");
  // 200 cards over four classes give 50 in each, so this page has many turns, while the other two
  // fields have one turn and none.
  std::vector<PlayerRecord> many;
  for (int p = 1; p <= 200; ++p) {
    many.push_back(cardRecord(p, "P", 1 + p % 4, "555555555/444444444", p % 30));
  }
  for (const TournamentFile& file :
       {testTournament({cardRecord(1, "ANN LEE", 3, "543744345/443544345", 2)}),
        testTournament(many), testTournament({})}) {
    EXPECT_EQ(style, between(tvPage(file, options), "<style>", "</style>"));
  }
}

// A class of cards in places of the given sizes, best first: each place
// is cards equal at every step; an NR card is a place of its own.
TournamentFile classOfPlaces(const std::vector<int>& sizes, int noReturns = 0) {
  std::vector<PlayerRecord> cards;
  int number = 0;
  for (std::size_t place = 0; place < sizes.size(); ++place) {
    for (int i = 0; i < sizes[place]; ++i) {
      // All these cards have 81 strokes, so the handicap alone sets the place: 40 gives net 41 for
      // the first, 39 gives net 42 for the second. The subtraction is unsigned, so more than 41
      // places would wrap.
      cards.push_back(
          cardRecord(++number, "P", 1, "555555555/444444444", static_cast<float>(40 - place)));
    }
  }
  for (int i = 0; i < noReturns; ++i) {
    // The 0 on the last hole makes the card an NR.
    cards.push_back(cardRecord(++number, "NR", 1, "555555555/444444440", 0));
  }
  return testTournament(cards);
}

// The text of `text` after `open` and up to `close`.
std::string inside(const std::string& text, const std::string& open, const std::string& close) {
  std::size_t begin = text.find(open);
  if (begin == std::string::npos) return "?";
  begin += open.size();
  return text.substr(begin, text.find(close, begin) - begin);
}

// Each turn of a page: "id|heading|class|rows".
std::vector<std::string> turnsOf(const std::string& page) {
  std::vector<std::string> turns;
  std::size_t at = 0;
  // The search text stops before the closing quote so that it also finds panels with a second
  // class, such as panel shrink-75.
  while ((at = page.find("<section class=\"panel", at)) != std::string::npos) {
    std::size_t end = page.find("</section>", at);
    std::string panel = page.substr(at, end - at);
    std::string classes = inside(panel, "<section class=\"", "\"");
    std::string id = inside(panel, "id=\"", "\"");
    std::string heading = inside(panel, "<h2>", "</h2>");
    std::size_t rows = 0;
    // The open tag matches rows with and without a class. The heading row is counted too and taken
    // off below.
    for (std::size_t r = panel.find("<tr"); r != std::string::npos; r = panel.find("<tr", r + 1)) {
      ++rows;
    }
    turns.push_back(id + "|" + heading + "|" + classes + "|" + std::to_string(rows - 1));
    at = end;
  }
  return turns;
}

TEST(TvPageTest, ALongClassTurnsInWholePlaceGroups) {
  std::vector<int> fourteen(14, 1);
  std::vector<int> fourteenThenPair = fourteen;
  fourteenThenPair.push_back(2);
  std::vector<int> fifteen(15, 1);
  struct Case {
    const char* what;
    TournamentFile file;
    std::vector<std::string> turns;
  } cases[] = {
      {"a class that fills one screen is one turn under its label",
       classOfPlaces(fifteen),
       {"tv-class-1|MENS MEMBER|panel|15"}},
      {"a tie across the end of a screen goes whole to the next turn",
       classOfPlaces(fourteenThenPair, 5),
       {"tv-class-1|MENS MEMBER 1-14 OF 21|panel|14",
        "tv-class-1-2|MENS MEMBER 15-21 OF 21|panel|7"}},
      {"NR cards fill a screen one by one",
       classOfPlaces(fourteen, 3),
       {"tv-class-1|MENS MEMBER 1-15 OF 17|panel|15",
        "tv-class-1-2|MENS MEMBER 16-17 OF 17|panel|2"}},
      {"a tie longer than a screen is a turn of its own in smaller type",
       classOfPlaces({1, 20, 1}),
       {"tv-class-1|MENS MEMBER 1 OF 22|panel|1",
        "tv-class-1-2|MENS MEMBER 2-21 OF 22|panel shrink-75|20",
        "tv-class-1-3|MENS MEMBER 22 OF 22|panel|1"}},
      {"a class that is one long tie",
       classOfPlaces({31}),
       {"tv-class-1|MENS MEMBER|panel shrink-45|31"}},
  };
  for (const Case& c : cases) {
    std::string page = tvPage(c.file, PageOptions());
    EXPECT_EQ(c.turns, turnsOf(page)) << c.what;
    // The count in the strip's class must equal the number of panels, or the animation would skip
    // turns or run on to an empty screen.
    EXPECT_NE(std::string::npos,
              page.find("<div class=\"turns n-" + std::to_string(c.turns.size()) + "\">"))
        << c.what;
  }
}

TEST(TvPageTest, WithoutCardsAndBeforeTheFirstCard) {
  std::string empty = tvPage(testTournament({}), PageOptions());
  EXPECT_EQ(
      "<body>\n<header>\n<h1>SPRING OPEN</h1>\n<p class=\"facts\">RIVERSIDE \xC2\xB7 0 cards</p>\n"
      "</header>\n<main class=\"screen\">\n<p class=\"empty\">No cards yet.</p>\n</main>\n"
      "</body>\n</html>\n",
      empty.substr(empty.find("<body>")));

  PageOptions options;
  options.extraHead = "<script>live()</script>\n";
  std::string waiting = waitingPage("", options);
  EXPECT_EQ(0u,
            waiting.find("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                         "<meta name=\"viewport\" content=\"width=device-width, "
                         "initial-scale=1\">\n<title>Results</title>\n<style>\n"));
  EXPECT_EQ(
      "</style>\n<script>live()</script>\n</head>\n<body>\n"
      "<p class=\"waiting\">WAITING FOR THE FIRST CARD</p>\n</body>\n</html>\n",
      waiting.substr(waiting.find("</style>")));
  // A given title appears in the head and as a heading, and must be escaped in both; the empty one
  // above gave Results and no heading.
  std::string titled = waitingPage("A & B <OPEN>", options);
  EXPECT_NE(std::string::npos, titled.find("<title>A &amp; B &lt;OPEN&gt;</title>"));
  EXPECT_EQ(
      "<body>\n<h1>A &amp; B &lt;OPEN&gt;</h1>\n"
      "<p class=\"waiting\">WAITING FOR THE FIRST CARD</p>\n</body>\n</html>\n",
      titled.substr(titled.find("<body>")));
}

}  // namespace
