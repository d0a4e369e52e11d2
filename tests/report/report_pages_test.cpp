// Putting the report's blocks on pages: a block goes whole onto the rest of a page, or whole onto the next;
// only a block longer than a page is split, between its groups and if need be its lines, each page it goes on
// to starting with its "continued" line; no line crosses the foot of a page.
#include "report/report_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using report::Block;
using report::Group;
using report::Line;

constexpr qreal kPageHeight = 100;

// A line shown by its name; `space` above it except at the top of a page.
Line L(const char* name, qreal height, qreal space = 0) {
  Line line;
  line.height = height;
  line.spaceAbove = space;
  line.texts.push_back({QPointF(), QString::fromUtf8(name)});
  return line;
}

Block B(std::vector<Group> groups, const char* continued = nullptr) {
  Block block{std::move(groups), std::nullopt};
  if (continued != nullptr) block.continued = L(continued, 10);
  return block;
}

// Each page as "name@top ...".
std::vector<std::string> Pages(const std::vector<Block>& blocks) {
  std::vector<std::string> pages;
  for (const report::Page& page : report::PlaceOnPages(blocks, kPageHeight)) {
    std::string shown;
    for (const report::PlacedLine& placed : page) {
      EXPECT_LE(placed.top + placed.line->height, kPageHeight) << "a line crosses the foot of the page";
      if (!shown.empty()) shown += ' ';
      shown += placed.line->texts.front().text.toStdString() + "@" + std::to_string(static_cast<int>(placed.top));
    }
    pages.push_back(shown);
  }
  return pages;
}

TEST(ReportPages, BlocksFollowEachOtherWithTheirSpaceButNoneAtTheTop) {
  EXPECT_EQ(Pages({B({{{L("a1", 20, 9)}}, {{L("a2", 20, 5)}}}), B({{{L("b1", 20, 10)}}})}),
            std::vector<std::string>{"a1@0 a2@25 b1@55"});
}

TEST(ReportPages, ABlockThatFitsAPageIsNotSplitButStartsTheNext) {
  EXPECT_EQ(Pages({B({{{L("a1", 60)}}}), B({{{L("b1", 20, 10)}}, {{L("b2", 20, 5)}}}, "b+")}),
            (std::vector<std::string>{"a1@0", "b1@0 b2@25"}));
  // Exactly filling the rest of the page is fitting.
  EXPECT_EQ(Pages({B({{{L("a1", 60)}}}), B({{{L("b1", 30, 10)}}})}), std::vector<std::string>{"a1@0 b1@70"});
}

TEST(ReportPages, ALongerBlockGoesOnWithItsContinuedLineBetweenGroups) {
  // The heading and the first row go together; a group that does not fit moves whole.
  const Block longBlock =
      B({{{L("head", 30, 10), L("row1", 30, 2)}}, {{L("row2", 30, 2)}}, {{L("row3", 30, 2)}}, {{L("row4", 30, 2)}}},
        "head+");
  EXPECT_EQ(Pages({B({{{L("a1", 20)}}}), longBlock}),
            (std::vector<std::string>{"a1@0 head@30 row1@62", "head+@0 row2@12 row3@44", "head+@0 row4@12"}));
  // Where the heading and the first row do not fit beneath the block before, the block starts the next page.
  EXPECT_EQ(Pages({B({{{L("a1", 40)}}}), longBlock}),
            (std::vector<std::string>{"a1@0", "head@0 row1@32 row2@64", "head+@0 row3@12 row4@44"}));
}

TEST(ReportPages, AGroupLongerThanAPageIsSplitBetweenLines) {
  const Block answers = B({{{L("q", 20)}}, {{L("x1", 30, 5), L("x2", 30), L("x3", 30), L("x4", 30)}}}, "q+");
  EXPECT_EQ(Pages({answers}), (std::vector<std::string>{"q@0 x1@25 x2@55", "q+@0 x3@10 x4@40"}));
}

TEST(ReportPages, NothingToPlaceIsOneEmptyPage) { EXPECT_EQ(Pages({}), std::vector<std::string>{""}); }

}  // namespace
