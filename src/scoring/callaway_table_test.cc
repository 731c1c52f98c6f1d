#include "scoring/callaway_table.h"

#include <gtest/gtest.h>

// Every stored pair against the rule the table was drawn up by: a half hole
// more every five strokes from one hole at +6, and the adjustment running
// -2 to +2 within each band.
TEST(CallawayTableTest, EachOffsetHoldsItsBandAndAdjustment) {
  CallawayTable table = callawayTable();
  for (int d = kFirstTableOffset; d <= kLastTableOffset; ++d) {
    float holes = 1 + 0.5f * static_cast<float>((d - 6) / 5);
    float adjustment = static_cast<float>((d - 6) % 5 - 2);
    EXPECT_EQ(holes, table[d].holesToDeduct) << "offset " << d;
    EXPECT_EQ(adjustment, table[d].adjustment) << "offset " << d;
  }
  for (int d = 0; d < kFirstTableOffset; ++d) {
    EXPECT_EQ(0, table[d].holesToDeduct) << "offset " << d;
    EXPECT_EQ(0, table[d].adjustment) << "offset " << d;
  }
}
