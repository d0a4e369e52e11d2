#pragma once
// The report's blocks put onto pages. A block that fits on the rest of the page goes there; one that does not
// but fits on a page starts the next page; one longer than a page is split, between its groups where they fit a
// page, between lines where one does not, and each page it goes on to starts with its `continued` line.
// Nothing is drawn across the foot of a page.
#include <vector>

#include "report/report_lines.h"

namespace report {

struct PlacedLine {
  qreal top = 0;  // below the top of the page's body
  const Line* line = nullptr;
};

using Page = std::vector<PlacedLine>;

// The pages, each line placed below the one before it; the lines stay in `blocks`. At least one page, empty
// when there is nothing to place.
std::vector<Page> PlaceOnPages(const std::vector<Block>& blocks, qreal pageHeight);

}  // namespace report
