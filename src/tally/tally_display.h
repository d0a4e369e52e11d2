#pragma once
// What the question panels show of a tally: a count text and a coloured bar beside each choice.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/bytes.h"

namespace app {
class TForm1;
}  // namespace app

namespace tally {

using ChoiceTotals = std::array<std::int64_t, 5>;

// Bars longer than this are cut to it. The widest view of a bar (the enlarged panel) cuts it off after
// 45 cells and a question panel after 42, so 200 cells leave room for a wider window while a huge count
// never builds a huge string or widget.
inline constexpr std::size_t kMaxBarCells = 200;

// The count in decimal followed by "人".
platform::Bytes CountText(std::int64_t count);
// One space per unit of count, at most kMaxBarCells; empty for a count below 1.
std::string_view BarText(std::int64_t count);

// The panels' side of one tally run.
class TallyDisplay {
 public:
  // The start of a run: choice labels 80 pixels wide, every count and bar text emptied and every bar
  // hidden, then every count label shown.
  explicit TallyDisplay(app::TForm1& form);

  // Rewrites panel `question`'s five rows from the totals: a total of at least 1 shows its count and
  // bar, a lower one hides both and empties their texts.
  void showTotals(int question, const ChoiceTotals& totals);

 private:
  app::TForm1& form_;
  // What each row was last given in this run: 0 hidden and empty, n >= 1 the count n, -1 nothing yet.
  // Nothing else writes these labels during a run, so a row whose state stays the same is left alone; a
  // tally rewrites each panel once per file.
  std::array<ChoiceTotals, 10> shown_;
};

}  // namespace tally
