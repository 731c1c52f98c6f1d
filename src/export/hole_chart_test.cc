/*
 * Draws charts from small tallies and checks them by reading the SVG back as text. The elements
 * helper turns each element of a tag into a map of its attributes, so that bar heights and
 * positions can be compared as numbers, while titles, the description and the scale marks are
 * searched for in the text itself. The other tests cover a tally without cards and the number
 * format of strokesOverPar.
 */
#include "export/hole_chart.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/holes.h"

namespace {

HoleScores pars() { return {0, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4, 4, 3, 4, 5}; }

// The attributes of each element of `tag` in `svg`, in order.
std::vector<std::map<std::string, std::string>> elements(const std::string& svg,
                                                         const std::string& tag) {
  std::vector<std::map<std::string, std::string>> found;
  std::size_t at = 0;
  // The space after the tag keeps longer tag names out, and also passes over elements without
  // attributes.
  while ((at = svg.find("<" + tag + " ", at)) != std::string::npos) {
    std::size_t end = svg.find('>', at);
    std::string inside = svg.substr(at, end - at);
    std::map<std::string, std::string> attributes;
    std::size_t quote = 0;
    while ((quote = inside.find("=\"", quote)) != std::string::npos) {
      // The nearest space before the equals sign starts the name. Spaces inside an earlier value,
      // as in "bar hardest", lie further back and do no harm.
      std::size_t nameStart = inside.rfind(' ', quote) + 1;
      std::size_t valueEnd = inside.find('"', quote + 2);
      attributes[inside.substr(nameStart, quote - nameStart)] =
          inside.substr(quote + 2, valueEnd - quote - 2);
      quote = valueEnd;
    }
    found.push_back(attributes);
    at = end;
  }
  return found;
}

TEST(HoleChartTest, OneBarPerHoleFromTheZeroLineByItsAverageOverPar) {
  HoleTally tally(pars());
  HoleScores scores = pars();
  scores[2] = 5;  // one over
  scores[5] = 3;  // one under
  HoleScores second = pars();
  second[2] = 6;  // hole 2 averages 1.5 over
  tally.addCard(scores);
  tally.addCard(second);  // hole 5 averages 0.5 under

  std::string svg;
  appendHoleChart(svg, tally);
  auto bars = elements(svg, "rect");
  ASSERT_EQ(18u, bars.size());
  // The list counts from 0 and the holes from 1, so bars[1] is hole 2 and bars[4] is hole 5.
  EXPECT_EQ("bar hardest", bars[1]["class"]);
  EXPECT_EQ("bar under", bars[4]["class"]);
  EXPECT_EQ("bar", bars[0]["class"]);
  EXPECT_EQ("0.0", bars[0]["height"]);  // a hole played to par
  double over = std::stod(bars[1]["height"]);
  double under = std::stod(bars[4]["height"]);
  // 1.5 over against 0.5 under makes 3. The heights are read back from one decimal, hence the
  // tolerance.
  EXPECT_NEAR(3.0, over / under, 0.05);
  // Over par rises from the zero line, under par hangs below it.
  auto zero = elements(svg, "line").back();
  EXPECT_EQ("axis", zero["class"]);
  // In SVG y grows downwards: a bar over par ends at the zero line (y plus height), one under par
  // starts there.
  EXPECT_NEAR(std::stod(zero["y1"]), std::stod(bars[1]["y"]) + over, 0.11);
  EXPECT_EQ(zero["y1"], bars[4]["y"]);
  // Bars go left to right in hole order.
  for (int h = 1; h < kHoles; ++h) EXPECT_LT(std::stod(bars[h - 1]["x"]), std::stod(bars[h]["x"]));

  EXPECT_NE(std::string::npos, svg.find("<title>Hole 2: +1.50</title>"));
  EXPECT_NE(std::string::npos, svg.find("<title>Hole 5: -0.50</title>"));
  EXPECT_NE(std::string::npos, svg.find(">Hardest</text>"));
  EXPECT_NE(std::string::npos, svg.find(">Strokes over par</text>"));
  EXPECT_NE(std::string::npos, svg.find(">Hole</text>"));
  EXPECT_NE(std::string::npos, svg.find("role=\"img\"><title>Average strokes over par by hole"));
  EXPECT_NE(std::string::npos, svg.find("<desc>Hole 1 0.00; Hole 2 +1.50; Hole 3 0.00; "
                                        "Hole 4 0.00; Hole 5 -0.50; "));
  EXPECT_NE(std::string::npos, svg.find("Hole 18 0.00. Hardest: hole 2.</desc>"));
  // The scale marks 0 and reaches both bars.
  auto marks = elements(svg, "text");
  std::vector<std::string> scale;
  for (std::size_t i = 0; i < svg.size();) {
    std::size_t start = svg.find("class=\"scale\"", i);
    if (start == std::string::npos) break;
    std::size_t text = svg.find('>', start) + 1;
    scale.push_back(svg.substr(text, svg.find('<', text) - text));
    i = text;
  }
  // The bars span 1.5 - (-0.5) = 2 strokes. Steps of 0.1 and 0.2 would need more than six, so the
  // step is 0.5.
  EXPECT_EQ((std::vector<std::string>{"-0.5", "0", "+0.5", "+1.0", "+1.5"}), scale);
}

TEST(HoleChartTest, AChartWithoutScoresStillHasItsEighteenEmptyBars) {
  HoleTally tally(pars());
  std::string svg;
  appendHoleChart(svg, tally);
  auto bars = elements(svg, "rect");
  ASSERT_EQ(18u, bars.size());
  for (auto& bar : bars) EXPECT_EQ("0.0", bar["height"]);
  EXPECT_EQ(std::string::npos, svg.find("Hardest"));
  // Without scores the highest and lowest are both 0; the scale still gets one step of height, so
  // no coordinate comes from 0 / 0.
  EXPECT_EQ(std::string::npos, svg.find("nan"));
  EXPECT_NE(std::string::npos, svg.find("Hole 1 no scores;"));
}

TEST(HoleChartTest, StrokesOverParHaveTwoDecimalsAndASign) {
  EXPECT_EQ("+0.85", strokesOverPar(0.85));
  EXPECT_EQ("-0.10", strokesOverPar(-0.1));
  EXPECT_EQ("0.00", strokesOverPar(0));
  // A value that rounds to zero must show no sign, not even a minus.
  EXPECT_EQ("0.00", strokesOverPar(-0.001));
  EXPECT_EQ("+12.00", strokesOverPar(12));
}

}  // namespace
