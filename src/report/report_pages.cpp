/*
 * Walks the blocks once, in order, tracking the height used on the last page and opening another
 * when the next piece does not fit. PageFiller measures a block before placing it, and goes down
 * to groups, then lines, only for one taller than a page. The pages hold pointers to the caller's
 * lines, `continued` lines included, so the blocks must outlive them unmoved.
 */
#include "report/report_pages.h"

#include <iterator>

namespace report {

namespace {

// The height of lines placed one after another; the space above the first is left out at the top of a page.
template <typename Lines>
qreal HeightOf(const Lines& lines, bool atTop) {
  qreal height = 0;
  for (const Line& line : lines) {
    // The first line is told by its address, so `lines` must be the container itself, not a copy
    // made per element.
    if (!atTop || &line != &*std::begin(lines)) height += line.spaceAbove;
    height += line.height;
  }
  return height;
}

qreal HeightOf(const Block& block, bool atTop) {
  qreal height = 0;
  for (const Group& group : block.groups) {
    height += HeightOf(group.lines, atTop && &group == &block.groups.front());
  }
  return height;
}

class PageFiller {
 public:
  explicit PageFiller(qreal pageHeight) : pageHeight_(pageHeight) {}

  void place(const Block& block) {
    block_ = &block;
    placedOfBlock_ = false;
    if (block.ownPage || afterOwnPage_) newPage();
    afterOwnPage_ = block.ownPage;
    if (HeightOf(block, true) > pageHeight_) {
      for (const Group& group : block.groups) place(group);
      return;
    }
    if (!fits(HeightOf(block, atTop()))) newPage();
    for (const Group& group : block.groups) placeLines(group.lines);
  }

  std::vector<Page> pages() && { return std::move(pages_); }

 private:
  // A group of a block longer than a page: whole where it fits a page, else line by line.
  void place(const Group& group) {
    if (!fits(HeightOf(group.lines, atTop()))) {
      // With a page of 100, 80 of it used, a group of 30 and a continued line of 10: 80 + 30 is
      // too much but 30 + 10 fits, so the group moves whole to the next page.
      const qreal continued = placedOfBlock_ && block_->continued ? block_->continued->height : 0;
      if (HeightOf(group.lines, true) + continued <= pageHeight_) {
        continueOnNewPage();
      } else {
        for (const Line& line : group.lines) {
          if (!fits((atTop() ? 0 : line.spaceAbove) + line.height)) continueOnNewPage();
          placeLine(line);
        }
        return;
      }
    }
    placeLines(group.lines);
  }

  bool atTop() const { return pages_.back().empty(); }
  bool fits(qreal height) const { return top_ + height <= pageHeight_; }

  void newPage() {
    // An empty page is reused, so a block with its own page leaves no blank one before it.
    if (atTop()) return;
    pages_.emplace_back();
    top_ = 0;
  }
  void continueOnNewPage() {
    newPage();
    if (placedOfBlock_ && block_->continued) placeLine(*block_->continued);
  }

  void placeLines(const std::vector<Line>& lines) {
    for (const Line& line : lines) placeLine(line);
  }
  void placeLine(const Line& line) {
    if (!atTop()) top_ += line.spaceAbove;
    pages_.back().push_back({top_, &line});
    top_ += line.height;
    placedOfBlock_ = true;
  }

  qreal pageHeight_;
  // Starts with one page, since atTop() and placeLine() use pages_.back() unchecked.
  std::vector<Page> pages_ = std::vector<Page>(1);
  qreal top_ = 0;
  const Block* block_ = nullptr;
  bool placedOfBlock_ = false;
  bool afterOwnPage_ = false;
};

}  // namespace

std::vector<Page> PlaceOnPages(const std::vector<Block>& blocks, qreal pageHeight) {
  PageFiller filler(pageHeight);
  for (const Block& block : blocks) filler.place(block);
  return std::move(filler).pages();
}

}  // namespace report
