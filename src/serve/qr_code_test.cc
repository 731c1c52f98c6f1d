/*
 * Checks the encoder by the shape of its grid and the drawing by its exact text. Real codes are
 * tested for their side, for finder patterns in three corners and for giving the same grid twice.
 * The SVG is compared with hand-made grids small enough to work out each path by eye, so those
 * cases do not depend on the encoder.
 */
#include "serve/qr_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The 7 by 7 finder pattern a reader looks for in three corners: a dark
// ring, a light ring, a dark 3 by 3 square.
bool hasFinderAt(const std::vector<std::vector<bool>>& modules, std::size_t top, std::size_t left) {
  // The caller must leave 7 rows and columns from `top` and `left`, since the indexing is
  // unchecked. At y = 1, x = 1 neither `ring` nor `centre` holds, so that module must be light.
  for (std::size_t y = 0; y < 7; ++y) {
    for (std::size_t x = 0; x < 7; ++x) {
      bool ring = y == 0 || y == 6 || x == 0 || x == 6;
      bool centre = y >= 2 && y <= 4 && x >= 2 && x <= 4;
      if (modules[top + y][left + x] != (ring || centre)) return false;
    }
  }
  return true;
}

TEST(QrCodeTest, ModulesAreASquareWithTheFinderPatternsAndGrowWithTheText) {
  // A code of version v has 17 + 4 * v modules a side, so 25 is version 2 and 33 is version 4.
  struct Case {
    std::string text;
    std::size_t side;  // 0: does not fit a code
  } cases[] = {
      {"http://192.168.1.20:8080/", 25},  // version 2
      {"http://[2001:db8:aaaa:bbbb:cccc:dddd:eeee:1]:65535/", 33},
      {std::string(3000, 'x'), 0},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<bool>> modules = qrModules(c.text);
    ASSERT_EQ(c.side, modules.size()) << c.text.substr(0, 40);
    // An empty grid has no corners to look at, and `c.side - 7` would wrap around below zero.
    if (c.side == 0) continue;
    for (const std::vector<bool>& row : modules) ASSERT_EQ(c.side, row.size());
    EXPECT_TRUE(hasFinderAt(modules, 0, 0)) << c.text;
    EXPECT_TRUE(hasFinderAt(modules, 0, c.side - 7)) << c.text;
    EXPECT_TRUE(hasFinderAt(modules, c.side - 7, 0)) << c.text;
    // The fourth corner has no finder pattern, which is how a reader tells which way up the code
    // is.
    EXPECT_FALSE(hasFinderAt(modules, c.side - 7, c.side - 7)) << c.text;
  }
  // The same text, the same code.
  EXPECT_EQ(qrModules("http://10.0.0.5:8080/"), qrModules("http://10.0.0.5:8080/"));
}

TEST(QrCodeTest, TheSvgDrawsEachRunOfDarkModulesInsideTheQuietZone) {
  struct Case {
    std::vector<std::vector<bool>> modules;
    std::string path;
    std::string side;
  } cases[] = {
      {{{true, false}, {true, true}}, "M4 4h1v1h-1zM4 5h2v1h-2z", "10"},
      {{{false, false, false}, {false, true, false}, {true, true, true}},
       "M5 5h1v1h-1zM4 6h3v1h-3z",
       "11"},
      {{{false}}, "", "9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + c.side + " " + c.side +
                  "\" shape-rendering=\"crispEdges\" role=\"img\"><rect width=\"" + c.side +
                  "\" height=\"" + c.side + "\" fill=\"#fff\"/><path fill=\"#000\" d=\"" + c.path +
                  "\"/></svg>",
              qrSvg(c.modules))
        << c.path;
  }
  EXPECT_EQ("", qrSvg({}));
}

}  // namespace
