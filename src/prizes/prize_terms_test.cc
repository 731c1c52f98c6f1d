/*
 * Checks the reading of terms on texts held in memory, so no file is needed. One test reads a text
 * that uses every key, two pin down what holds when keys or the whole file are absent, and the
 * last runs a table of faulty texts through readPrizeTerms. That table compares the messages word
 * for word, so rewording a message in the reader means changing it here too.
 */
#include "prizes/prize_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first prize sets every key a prize may have, each optional one to something other than the
// usual where it can. The second leaves out 'rank' and 'ties' to show what they fall back on: net,
// and the file's own "shared" in place of countback.
TEST(PrizeTermsTest, EveryKeyIsRead) {
  const char* text =
      "one_prize_per_player = false\n"
      "ties = \"shared\"\n"
      "[[prize]]\n"
      "name = \"BEST GROSS\"\n"
      "rank = \"gross\"\n"
      "classes = \"all\"\n"
      "places = 1\n"
      "ties = \"handicap\"\n"
      "[[prize]]\n"
      "name = \"LADIES\"\n"
      "classes = [4, 3]\n"
      "places = 5\n"
      "[[side_prize]]\n"
      "name = \"LONGEST DRIVE\"\n"
      "player = 12\n"
      "[twos]\n"
      "paid = true\n"
      "pool = 45.1\n";
  PrizeTerms terms;
  TermsError error;
  ASSERT_TRUE(readPrizeTerms(text, terms, error)) << error.line << ": " << error.message;
  EXPECT_FALSE(terms.onePrizePerPlayer);
  // The sizes are asserted, not just expected, because the lines after them index into the lists.
  ASSERT_EQ(2u, terms.prizes.size());
  EXPECT_EQ("BEST GROSS", terms.prizes[0].name);
  EXPECT_TRUE(terms.prizes[0].byGross);
  // "all" is stored as an empty list, the same as leaving the key out.
  EXPECT_TRUE(terms.prizes[0].classes.empty());
  EXPECT_EQ(1, terms.prizes[0].places);
  EXPECT_EQ(TieBreak::kHandicap, terms.prizes[0].tieBreak);
  EXPECT_EQ("LADIES", terms.prizes[1].name);
  EXPECT_FALSE(terms.prizes[1].byGross);
  // The codes keep the order written; they are not sorted.
  EXPECT_EQ((std::vector<int>{4, 3}), terms.prizes[1].classes);
  EXPECT_EQ(5, terms.prizes[1].places);
  // The file's own default for ties.
  EXPECT_EQ(TieBreak::kNone, terms.prizes[1].tieBreak);
  ASSERT_EQ(1u, terms.sidePrizes.size());
  EXPECT_EQ("LONGEST DRIVE", terms.sidePrizes[0].name);
  EXPECT_EQ(12.0f, terms.sidePrizes[0].playerNumber);
  EXPECT_EQ(15, terms.sidePrizes[0].line);
  EXPECT_TRUE(terms.twos.paid);
  // 45.1 has no exact binary form; the amount in cents is rounded to the nearest whole number
  // before it is stored.
  EXPECT_EQ(4510, terms.twos.poolCents);
}

// Starts from the default terms, with their four prizes, to show that a successful read replaces
// everything and adds nothing to what was there. A text of comments alone is a valid, empty
// document.
TEST(PrizeTermsTest, AnEmptyFileHasNoPrizesAndOnePrizePerPlayer) {
  PrizeTerms terms = defaultPrizeTerms();
  TermsError error;
  ASSERT_TRUE(readPrizeTerms("# nothing yet\n", terms, error));
  EXPECT_TRUE(terms.prizes.empty());
  EXPECT_TRUE(terms.onePrizePerPlayer);
  EXPECT_FALSE(terms.twos.paid);
}

TEST(PrizeTermsTest, TheDefaultsAreTheFirstThreeOfEachClassByNet) {
  PrizeTerms terms = defaultPrizeTerms();
  ASSERT_EQ(4u, terms.prizes.size());
  // In the order of the class codes 1 to 4, as classHeading words them.
  const char* names[] = {"MENS MEMBER", "MENS GUEST", "LADIES MEMBER", "LADIES GUEST"};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(names[c], terms.prizes[c].name);
    EXPECT_EQ(std::vector<int>{c + 1}, terms.prizes[c].classes);
    EXPECT_EQ(3, terms.prizes[c].places);
    EXPECT_FALSE(terms.prizes[c].byGross);
    EXPECT_EQ(TieBreak::kCountback, terms.prizes[c].tieBreak);
  }
  EXPECT_TRUE(terms.onePrizePerPlayer);
  EXPECT_TRUE(terms.sidePrizes.empty());
  EXPECT_FALSE(terms.twos.paid);
}

TEST(PrizeTermsTest, FaultsNameTheirLine) {
  const std::string prize = "[[prize]]\nname = \"A\"\n";
  // An empty `message` means that only the line is compared, as for the unclosed quote, where the
  // wording is the parser's. The text must then still be something. The key given twice is also
  // caught by the parser, but there its wording is compared in full.
  struct Case {
    std::string text;
    int line;
    std::string message;
  } cases[] = {
      {"placse = 3\n", 1, "unknown key 'placse'"},
      {prize + "places = 3\nplaces = 4\n", 4,
       "Error while parsing key-value pair: cannot redefine existing integer 'places'"},
      {prize + "places = 3\nplace = 3\n", 4, "unknown key 'place' in a [[prize]]"},
      {prize + "places = \"3\"\n", 3, "'places' must be a whole number from 1 to 1000"},
      {prize + "places = 2.5\n", 3, "'places' must be a whole number from 1 to 1000"},
      {prize + "places = 0\n", 3, "'places' must be a whole number from 1 to 1000"},
      {prize + "places = 1001\n", 3, "'places' must be a whole number from 1 to 1000"},
      {prize + "rank = \"net\"\n", 1, "the prize A has no places"},
      {"[[prize]]\nplaces = 1\n", 1, "a prize has no 'name'"},
      {"[[prize]]\nname = \"  \"\nplaces = 1\n", 2, "'name' is empty"},
      {"[[prize]]\nname = 7\nplaces = 1\n", 2, "'name' must be a text in quotes"},
      {"[[prize]]\nname = \"A\\u001b[2J\"\nplaces = 1\n", 2, "'name' holds a control character"},
      {"[[prize]]\nname = \"" + std::string(31, 'N') + "\"\nplaces = 1\n", 2,
       "'name' is longer than 30 characters"},
      {prize + "places = 1\nclasses = [1, 5]\n", 4, "a class code must be 1, 2, 3 or 4"},
      {prize + "places = 1\nclasses = [0]\n", 4, "a class code must be 1, 2, 3 or 4"},
      {prize + "places = 1\nclasses = [1.5]\n", 4, "a class code must be 1, 2, 3 or 4"},
      {prize + "places = 1\nclasses = [2, 2]\n", 4, "class 2 is named twice"},
      {prize + "places = 1\nclasses = []\n", 4,
       "'classes' must be \"all\" or a list of class codes such as [1, 2]"},
      {prize + "places = 1\nclasses = 1\n", 4,
       "'classes' must be \"all\" or a list of class codes such as [1, 2]"},
      {prize + "places = 1\nrank = \"stableford\"\n", 4, "'rank' must be \"net\" or \"gross\""},
      {prize + "places = 1\nties = \"coin\"\n", 4,
       "'ties' must be \"countback\", \"handicap\" or \"shared\""},
      {"ties = 1\n", 1, "'ties' must be \"countback\", \"handicap\" or \"shared\""},
      {"one_prize_per_player = \"yes\"\n", 1, "'one_prize_per_player' must be true or false"},
      {"prize = 3\n", 1, "'prize' must be written as [[prize]] tables"},
      {"[prize]\nname = \"A\"\n", 1, "'prize' must be written as [[prize]] tables"},
      {"[[side_prize]]\nname = \"PIN\"\n", 1, "the side prize PIN has no 'player'"},
      {"[[side_prize]]\nname = \"PIN\"\nplayer = 0\n", 3,
       "'player' must be a player number from 1"},
      {"[[side_prize]]\nname = \"PIN\"\nplayer = 4.5\n", 3,
       "'player' must be a player number from 1"},
      {"[[side_prize]]\nname = \"PIN\"\nhole = 7\nplayer = 4\n", 3,
       "unknown key 'hole' in a [[side_prize]]"},
      {"[twos]\npaid = true\n", 1, "the twos are paid but [twos] has no 'pool'"},
      {"[twos]\npaid = 1\npool = 5\n", 2, "'paid' must be true or false"},
      {"[twos]\npool = -5\n", 2, "'pool' must be an amount from 0 to 1000000, such as 45 or 45.50"},
      {"[twos]\npool = \"45\"\n", 2,
       "'pool' must be an amount from 0 to 1000000, such as 45 or 45.50"},
      {"[twos]\npool = nan\n", 2,
       "'pool' must be an amount from 0 to 1000000, such as 45 or 45.50"},
      {"[twos]\npool = 1000000.01\n", 2,
       "'pool' must be an amount from 0 to 1000000, such as 45 or 45.50"},
      {"[twos]\npool = 45.505\n", 2, "'pool' must be in whole cents, such as 45.50"},
      {"[twos]\npool = 5\nshares = 2\n", 3, "unknown key 'shares' in [twos]"},
      {"twos = 5\n", 1, "'twos' must be a [twos] table"},
      {"\n\nname = \"unclosed\n", 3, ""},
  };
  for (const Case& c : cases) {
    // Fresh default terms for each case: their four prizes are the mark by which the last check
    // sees that a failed read left them alone. An empty object could not tell that from a read
    // that had cleared it.
    PrizeTerms terms = defaultPrizeTerms();
    TermsError error;
    // Each check prints the text of its case, since the line of the check is the same for all of
    // them.
    EXPECT_FALSE(readPrizeTerms(c.text, terms, error)) << c.text;
    EXPECT_EQ(c.line, error.line) << c.text;
    if (!c.message.empty()) {
      EXPECT_EQ(c.message, error.message) << c.text;
    }
    EXPECT_FALSE(error.message.empty()) << c.text;
    // Nothing is taken from a file with a fault.
    EXPECT_EQ(4u, terms.prizes.size()) << c.text;
  }
}

}  // namespace
