#include "tally/tally_display.h"

#include <algorithm>

#include "app/form1.h"
#include "platform/fixed_texts.h"
#include "platform/text.h"

namespace tally {

namespace {

constexpr int kChoiceLabelWidth = 80;

// Sets a label's text only when it differs, so that an unchanged text costs no string.
void SetText(platform::Label& label, std::string_view text) {
  if (label.text() != text) label.setText(platform::Bytes(text));
}

}  // namespace

platform::Bytes CountText(std::int64_t count) { return platform::IntToStr(count) + platform::Bytes(texts::kPersonSuffix); }

std::string_view BarText(std::int64_t count) {
  static const platform::Bytes kSpaces = platform::StringOfChar(' ', kMaxBarCells);
  if (count < 1) return {};
  return std::string_view(kSpaces).substr(0, static_cast<std::size_t>(std::min<std::int64_t>(count, kMaxBarCells)));
}

void PrepareTallyDisplay(app::TForm1& form) {
  for (int q = 1; q <= 10; ++q) {
    for (platform::Label* choice : form.panel(q).choice) choice->setWidth(kChoiceLabelWidth);
  }
  // Earlier results must not show through on a panel this run leaves alone, nor reach the enlarged view.
  for (int q = 1; q <= 10; ++q) {
    app::QuestionPanel& panel = form.panel(q);
    for (std::size_t row = 0; row < 5; ++row) {
      SetText(*panel.count[row], {});
      SetText(*panel.bar[row], {});
      panel.bar[row]->hide();
    }
  }
  for (int q = 1; q <= 10; ++q) {
    for (platform::Label* count : form.panel(q).count) count->show();
  }
}

void ShowChoiceTotals(app::QuestionPanel& panel, const ChoiceTotals& totals) {
  for (std::size_t row = 0; row < 5; ++row) {
    platform::Label& count = *panel.count[row];
    platform::Label& bar = *panel.bar[row];
    if (totals[row] < 1) {
      count.hide();
      bar.hide();
      SetText(count, {});
      SetText(bar, {});
      continue;
    }
    SetText(count, CountText(totals[row]));
    SetText(bar, BarText(totals[row]));
    count.show();
    bar.show();
  }
}

}  // namespace tally
