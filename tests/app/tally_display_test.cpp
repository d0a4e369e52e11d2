/*
 * Checks that a bar is a run of spaces, empty at zero or below and capped above, and that the
 * count beside it is not capped.
 */
#include "app/tally_display.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/window_texts.h"

namespace {

TEST(TallyDisplay, BarIsOneSpacePerUnitUpToTheCap) {
  EXPECT_EQ(window::BarText(-3), "");
  EXPECT_EQ(window::BarText(0), "");
  EXPECT_EQ(window::BarText(1), " ");
  EXPECT_EQ(window::BarText(42), std::string(42, ' '));
  EXPECT_EQ(window::BarText(200), std::string(200, ' '));
  EXPECT_EQ(window::BarText(201), std::string(window::kMaxBarCells, ' '));
  EXPECT_EQ(window::BarText(std::numeric_limits<std::int64_t>::max()).size(), window::kMaxBarCells);
}

TEST(TallyDisplay, CountIsTheTrueSum) {
  EXPECT_EQ(window::CountText(2), "2" + std::string(texts::kPersonSuffix));
  // 214748364700 is 100 times the largest 32-bit signed value, so a sum narrowed to 32 bits would
  // fail here.
  EXPECT_EQ(window::CountText(214748364700LL), "214748364700" + std::string(texts::kPersonSuffix));
}

}  // namespace
