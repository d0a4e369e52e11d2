#include "window/app/tally_display.h"

#include <gtest/gtest.h>

#include <limits>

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

}  // namespace
