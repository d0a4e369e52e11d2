#pragma once
// What the question panels show of a tally: a count text and a coloured bar beside each choice.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/bytes.h"

namespace app {
class TForm1;
struct QuestionPanel;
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

// The start of a run: choice labels 80 pixels wide, every count and bar text emptied, bars hidden, then
// every count label shown.
void PrepareTallyDisplay(app::TForm1& form);

// Rewrites a panel's five rows from the totals: a total of at least 1 shows its count and bar, a lower
// one hides both and empties their texts.
void ShowChoiceTotals(app::QuestionPanel& panel, const ChoiceTotals& totals);

}  // namespace tally
