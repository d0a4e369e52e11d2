/*
 * Blanks every question panel when constructed, then fills them in one pass from the figures a run
 * gathered. A panel without counted figures keeps its blank rows, so the blanking must come first.
 * Labels and shownRows change together, because tooltips take their figures from shownRows.
 */
#include "window/app/tally_display.h"

#include <algorithm>

#include "base/numbered.h"
#include "base/text.h"
#include "tally/figures.h"
#include "window/app/form1.h"

namespace window {

namespace {

constexpr int kChoiceLabelWidth = 80;

std::size_t BarCells(std::int64_t count) {
  // Clamped before the cast, so a negative count cannot wrap: -3 gives 0, 42 stays 42, 5000 gives
  // 200.
  return static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, kMaxBarCells));
}

}  // namespace

std::string_view BarText(std::int64_t count) {
  static const base::Bytes kSpaces = base::StringOfChar(' ', kMaxBarCells);
  return std::string_view(kSpaces).substr(0, BarCells(count));
}

TallyDisplay::TallyDisplay(TForm1& form) : form_(form) {
  for (int q = 1; q <= survey::kQuestions; ++q) {
    QuestionPanel& panel = form.panel(q);
    for (int row = 1; row <= survey::kChoices; ++row) {
      panel.choiceOf(row).setWidth(kChoiceLabelWidth);
      // Earlier results must not show through on a panel this run leaves alone, nor reach the enlarged view.
      panel.countOf(row).setText({});
      panel.countOf(row).show();
      panel.barOf(row).setText({});
      panel.barOf(row).hide();
    }
    panel.shownRows = {};
    panel.answers->clear();
  }
}

void TallyDisplay::show(const tally::ResultFigures& result) {
  for (int q = 1; q <= survey::kQuestions; ++q) {
    const tally::PanelFigures& figures = base::Numbered(result.panels, q);
    QuestionPanel& panel = form_.panel(q);
    if (figures.counted) {
      for (int row = 1; row <= survey::kChoices; ++row) {
        toolkit::Label& count = panel.countOf(row);
        toolkit::Label& bar = panel.barOf(row);
        const tally::RowFigures& shown = base::Numbered(figures.rows, row);
        base::Numbered(panel.shownRows, row) = shown;
        if (!shown.shows) {
          count.hide();
          bar.hide();
          // Emptied as well as hidden: the enlarged view shows a bar wherever the copied count
          // text is not empty.
          count.setText({});
          bar.setText({});
          continue;
        }
        count.setText(tally::CountText(shown.count));
        bar.setText(base::Bytes(BarText(shown.count)));
        count.show();
        bar.show();
      }
    }
    // Set even for panels without counted rows, whose lists would otherwise stay empty.
    panel.answers->setItems(figures.answers);
  }
}

}  // namespace window
