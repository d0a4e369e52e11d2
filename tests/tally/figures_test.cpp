#include "tally/figures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "support/sjis.h"

namespace {

using testing_support::Sjis;

TEST(Figures, CountIsTheTrueSumFollowedByItsUnit) {
  EXPECT_EQ(tally::CountText(0), Sjis("0人"));
  EXPECT_EQ(tally::CountText(2), Sjis("2人"));
  EXPECT_EQ(tally::CountText(214748364700LL), Sjis("214748364700人"));
}

TEST(Figures, ShareIsRoundedHalfUpToATenthOfAPercent) {
  struct Case {
    std::int64_t count;
    std::size_t respondents;
    const char* shown;
  };
  const Case cases[] = {
      {3, 8, "（37.5%）"},    // exact
      {1, 3, "（33.3%）"},    // down
      {2, 3, "（66.7%）"},    // up
      {1, 16, "（6.3%）"},    // a half: 6.25 rounds up, where a binary double would give 6.2
      {3, 16, "（18.8%）"},   // 18.75
      {1, 2000, "（0.1%）"},  // 0.05
      {1, 2001, "（0.0%）"},  // just below the half
      {0, 8, "（0.0%）"},    {8, 8, "（100.0%）"},
      {13, 8, "（162.5%）"},  // several choices: a question's shares add up to more than 100 %
      {-1, 8, "（0.0%）"},    // a negative total shows as none
      {5, 0, "（0.0%）"},     // no respondents: no division
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.respondents));
    const std::int64_t tenths = tally::ShareTenths(c.count, c.respondents);
    EXPECT_GE(tenths, 0);
    EXPECT_EQ(tally::ShareText(tenths), Sjis(c.shown));
  }
  // Counts near the 64-bit limit neither wrap nor overflow.
  EXPECT_EQ(tally::ShareTenths(std::numeric_limits<std::int64_t>::max(), 1), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(tally::ShareTenths(std::int64_t{1} << 60, 1000), std::int64_t{1} << 60);
  EXPECT_EQ(tally::SharePercent(375), "37.5");
}

TEST(Figures, QuestionNumberHasNoLeadingZero) {
  EXPECT_EQ(tally::QuestionNumberText(1), Sjis("第1問目"));
  EXPECT_EQ(tally::QuestionNumberText(10), Sjis("第10問目"));
}

}  // namespace
