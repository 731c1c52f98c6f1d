/*
 * Pins down the class labels to the blank, the headings cut from them, and the empty result for
 * other codes.
 */
#include "model/player_class.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlayerClassTest, EachCodeHasItsFifteenCharacterLabel) {
  struct Case {
    float code;
    std::string_view label;
  };
  const Case cases[] = {
      {1, " MENS MEMBER   "},
      {2, " MENS GUEST    "},
      {3, " LADIES MEMBER "},
      {4, " LADIES GUEST  "},
  };
  std::string together;
  for (const Case& c : cases) {
    EXPECT_EQ(c.label, classLabel(c.code)) << c.code;
    EXPECT_EQ(15u, classLabel(c.code).size()) << c.code;
    together += classLabel(c.code);
  }
  // Joined, the labels show their outer blanks: three after MEMBER and one before MENS make four,
  // and 4 times 15 characters make 60.
  EXPECT_EQ(" MENS MEMBER    MENS GUEST     LADIES MEMBER  LADIES GUEST  ", together);
  EXPECT_EQ(60u, together.size());
}

TEST(PlayerClassTest, TheHeadingIsTheLabelWithoutItsBlanks) {
  struct Case {
    float code;
    std::string heading;
  };
  const Case cases[] = {
      {1, "MENS MEMBER"},
      {2, "MENS GUEST"},
      {3, "LADIES MEMBER"},
      {4, "LADIES GUEST"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.heading, classHeading(c.code)) << c.code;
}

TEST(PlayerClassTest, OtherCodesHaveNoLabel) {
  // 0.999999f and 1.0000001f lie just beside 1, so a lookup that rounded the code would wrongly
  // give them a label.
  for (float code : {0.0f, 2.5f, 0.999999f, 1.0000001f, 5.0f, 7.0f, -1.0f}) {
    EXPECT_EQ("", classLabel(code)) << code;
    EXPECT_EQ("", classHeading(code)) << code;
  }
}

}  // namespace
