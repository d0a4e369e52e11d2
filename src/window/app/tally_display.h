#pragma once
// What the question panels show of a tally: a count text and a coloured bar beside each choice, and the
// free-text answers in the answer lists.
#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "tally/result_figures.h"

namespace window {

class TForm1;

// Bars longer than this are cut to it. The widest view of a bar (the enlarged panel) cuts it off after
// 45 cells and a question panel after 42, so 200 cells leave room for a wider window while a huge count
// never builds a huge string or widget.
inline constexpr std::size_t kMaxBarCells = 200;

// One space per unit of count, at most kMaxBarCells; empty for a count below 1.
std::string_view BarText(std::int64_t count);

// The panels' side of one tally run. Nothing is drawn while a command runs, so the panels need only show
// what the run gathered once, when it ends or when it stops on an error.
class TallyDisplay {
 public:
  // The start of a run: choice labels 80 pixels wide, every count and bar text emptied (and its total
  // with it) and every bar hidden, then every count label shown, and every answer list emptied.
  explicit TallyDisplay(TForm1& form);

  // Shows a tally's result: on each panel that had a choice section, a row that shows a count shows its
  // count and bar, another hides both and empties their texts (the panel keeps each row's figures); each
  // answer list gets its question's answers (shared with the respondent rows, not copied).
  void show(const tally::ResultFigures& result);

 private:
  TForm1& form_;
};

}  // namespace window
