#pragma once
// What the question panels show of a tally: a count text and a coloured bar beside each choice.
#include <array>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"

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
//
// Nothing is drawn while a command runs, so the panels need only show each question's totals as of its
// last choice section: when the run ends, and also when it stops on an error. The totals are therefore
// noted per section and written to the labels once, by apply() or, on an error, when the display goes.
class TallyDisplay {
 public:
  // The start of a run: choice labels 80 pixels wide, every count and bar text emptied and every bar
  // hidden, then every count label shown.
  explicit TallyDisplay(app::TForm1& form);
  ~TallyDisplay();
  TallyDisplay(const TallyDisplay&) = delete;
  TallyDisplay& operator=(const TallyDisplay&) = delete;

  // The end of a choice section of `question`: its panel is to show these totals.
  void noteTotals(int question, const ChoiceTotals& totals);

  // Writes the noted totals: on each panel that had a choice section, a row with a total of at least 1
  // shows its count and bar, a lower one hides both and empties their texts.
  void apply();

 private:
  app::TForm1& form_;
  std::array<ChoiceTotals, 10> totals_{};
  std::array<bool, 10> noted_{};
};

}  // namespace tally
