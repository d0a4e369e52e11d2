/*
 * Checks how a choice's sum becomes its bar and its count text: the bar stops growing at a cap,
 * the count does not.
 */
#include "tally/tally_display.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/window_texts.h"

namespace {

TEST(TallyDisplay, BarIsOneSpacePerUnitUpToTheCap) {
  EXPECT_EQ(tally::BarText(-3), "");
  EXPECT_EQ(tally::BarText(0), "");
  EXPECT_EQ(tally::BarText(1), " ");
  EXPECT_EQ(tally::BarText(42), std::string(42, ' '));
  EXPECT_EQ(tally::BarText(200), std::string(200, ' '));
  EXPECT_EQ(tally::BarText(201), std::string(tally::kMaxBarCells, ' '));
  EXPECT_EQ(tally::BarText(std::numeric_limits<std::int64_t>::max()).size(), tally::kMaxBarCells);
}

TEST(TallyDisplay, CountIsTheTrueSum) {
  EXPECT_EQ(tally::CountText(2), "2" + std::string(texts::kPersonSuffix));
  // A hundred times 2147483647, so a sum kept in 32 bits would fail here.
  EXPECT_EQ(tally::CountText(214748364700LL), "214748364700" + std::string(texts::kPersonSuffix));
}

}  // namespace
