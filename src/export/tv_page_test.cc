#include "export/tv_page.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/test_cards.h"
#include "testing/text_between.h"

namespace {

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
  EXPECT_EQ(
      "<body>\n<header>\n<h1>SPRING OPEN</h1>\n<p class=\"facts\">RIVERSIDE \xC2\xB7 4 cards</p>\n"
      "</header>\n<main class=\"turn turn-2\">\n"
      "<section class=\"panel\" id=\"tv-class-1\">\n<h2>MENS MEMBER</h2>\n<table>\n"
      "<thead><tr><th scope=\"col\">Place</th><th scope=\"col\">No.</th>"
      "<th scope=\"col\">Name</th><th scope=\"col\">Gross</th>"
      "<th scope=\"col\"><abbr title=\"Handicap\">Hcp</abbr></th><th scope=\"col\">Net</th>"
      "</tr></thead>\n<tbody>\n"
      "<tr><td>1</td><td>2</td><td>BOB KING</td><td>82</td><td>7</td><td>75</td></tr>\n"
      "<tr><td>2</td><td>3</td><td>CARL DIX</td><td>82</td><td>7</td><td>75</td></tr>\n"
      "<tr class=\"nr\"><td>NR</td><td>4</td><td>DAN &lt;b&gt;NOLL&lt;/b&gt; &amp; CO</td>"
      "<td>68</td><td>0</td><td>68</td></tr>\n"
      "</tbody>\n</table>\n</section>\n"
      "<section class=\"panel\" id=\"tv-class-3\">\n<h2>LADIES MEMBER</h2>\n<table>\n"
      "<thead><tr><th scope=\"col\">Place</th><th scope=\"col\">No.</th>"
      "<th scope=\"col\">Name</th><th scope=\"col\">Gross</th>"
      "<th scope=\"col\"><abbr title=\"Handicap\">Hcp</abbr></th><th scope=\"col\">Net</th>"
      "</tr></thead>\n<tbody>\n"
      "<tr><td>1</td><td>1</td><td>ANN LEE</td><td>75</td><td>2</td><td>73</td></tr>\n"
      "</tbody>\n</table>\n</section>\n"
      "</main>\n</body>\n</html>\n",
      page.substr(page.find("<body>")));
}

TEST(TvPageTest, TurnsFromClassToClassByItsStyleAlone) {
  PageOptions options;
  options.extraHead = "<script>live()</script>\n";
  std::string page = tvPage(twoClasses(), options);
  EXPECT_EQ(0u, page.find("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, "
                          "initial-scale=1\">\n<title>SPRING OPEN</title>\n<style>\n"));
  EXPECT_NE(std::string::npos, page.find("</style>\n<script>live()</script>\n</head>\n"));
  // Two panels: each shown for the first half of a 30 second cycle, the
  // second 15 seconds behind the first.
  EXPECT_EQ(
      ".turn-2 .panel{animation:turn-2 30s infinite}\n"
      ".turn-2 .panel:nth-child(2){animation-delay:15s}\n"
      "@keyframes turn-2{0%{visibility:visible}50.000%,100%{visibility:hidden}}\n",
      between(page, ".turn-2 .panel{", "}}\n"));
  EXPECT_EQ(
      ".turn-5 .panel{animation:turn-5 75s infinite}\n"
      ".turn-5 .panel:nth-child(2){animation-delay:15s}\n"
      ".turn-5 .panel:nth-child(3){animation-delay:30s}\n"
      ".turn-5 .panel:nth-child(4){animation-delay:45s}\n"
      ".turn-5 .panel:nth-child(5){animation-delay:60s}\n"
      "@keyframes turn-5{0%{visibility:visible}20.000%,100%{visibility:hidden}}\n",
      between(page, ".turn-5 .panel{", "}}\n"));
  EXPECT_NE(std::string::npos, page.find(".turn-1 .panel{visibility:visible}"));
  EXPECT_EQ(std::string::npos, page.find(".turn-1 .panel{animation"));
  // The style is the same whatever the cards, so one policy hash fits all.
  std::string style = between(page, "<style>", "</style>");
  std::string oneClass =
      tvPage(testTournament({cardRecord(1, "ANN LEE", 3, "543744345/443544345", 2)}), options);
  EXPECT_EQ(style, between(oneClass, "<style>", "</style>"));
  EXPECT_NE(std::string::npos, oneClass.find("<main class=\"turn turn-1\">"));
}

TEST(TvPageTest, WithoutCardsAndBeforeTheFirstCard) {
  std::string empty = tvPage(testTournament({}), PageOptions());
  EXPECT_EQ(
      "<body>\n<header>\n<h1>SPRING OPEN</h1>\n<p class=\"facts\">RIVERSIDE \xC2\xB7 0 cards</p>\n"
      "</header>\n<main>\n<p class=\"empty\">No cards yet.</p>\n</main>\n</body>\n</html>\n",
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
  std::string titled = waitingPage("A & B <OPEN>", options);
  EXPECT_NE(std::string::npos, titled.find("<title>A &amp; B &lt;OPEN&gt;</title>"));
  EXPECT_EQ(
      "<body>\n<h1>A &amp; B &lt;OPEN&gt;</h1>\n"
      "<p class=\"waiting\">WAITING FOR THE FIRST CARD</p>\n</body>\n</html>\n",
      titled.substr(titled.find("<body>")));
}

}  // namespace
