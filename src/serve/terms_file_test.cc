#include "serve/terms_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "testing/work_directory.h"

namespace {

// The terms as the board sees them through a day: none, the file written,
// left alone, edited, broken, mended, removed.
TEST(TermsFileTest, ReadAgainWhenItAppearsChangesOrGoes) {
  WorkDirectory directory;
  std::string path = directory.path() + "/PRIZES.toml";
  TermsFile terms(path);
  auto write = [&](const std::string& text) {
    // A new file each time: a new inode (and size) even within one clock tick.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << text;
  };
  EXPECT_TRUE(terms.changed());
  EXPECT_FALSE(terms.terms());
  EXPECT_FALSE(terms.changed());

  write("[[prize]]\nname = \"BEST NET\"\nplaces = 1\n");
  EXPECT_TRUE(terms.changed());
  ASSERT_TRUE(terms.terms());
  ASSERT_EQ(1u, terms.terms()->prizes.size());
  EXPECT_EQ("BEST NET", terms.terms()->prizes[0].name);
  EXPECT_FALSE(terms.changed());
  EXPECT_TRUE(terms.terms());

  write(
      "[[prize]]\nname = \"BEST NET\"\nplaces = 2\n\n[[side_prize]]\nname = \"PIN\"\nplayer = 4\n");
  EXPECT_TRUE(terms.changed());
  ASSERT_TRUE(terms.terms());
  EXPECT_EQ(2, terms.terms()->prizes[0].places);
  EXPECT_EQ(1u, terms.terms()->sidePrizes.size());

  write("[[prize]]\nplaces = 2\n");
  EXPECT_TRUE(terms.changed());
  EXPECT_FALSE(terms.terms());

  write("[[prize]]\nname = \"GROSS\"\nrank = \"gross\"\nplaces = 1\n");
  EXPECT_TRUE(terms.changed());
  ASSERT_TRUE(terms.terms());
  EXPECT_TRUE(terms.terms()->prizes[0].byGross);

  std::filesystem::remove(path);
  EXPECT_TRUE(terms.changed());
  EXPECT_FALSE(terms.terms());
  EXPECT_FALSE(terms.changed());
}

}  // namespace
