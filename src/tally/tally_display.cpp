#include "tally/tally_display.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "app/form1.h"
#include "platform/fixed_texts.h"
#include "platform/text.h"

namespace tally {

namespace {

constexpr int kChoiceLabelWidth = 80;
constexpr std::int64_t kNotWritten = -1;

std::size_t BarCells(std::int64_t count) {
  return count < 1 ? 0 : static_cast<std::size_t>(std::min<std::int64_t>(count, kMaxBarCells));
}

}  // namespace

platform::Bytes CountText(std::int64_t count) {
  char digits[24];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), count).ptr;
  platform::Bytes text(digits, end);
  text.append(texts::kPersonSuffix);
  return text;
}

std::string_view BarText(std::int64_t count) {
  static const platform::Bytes kSpaces = platform::StringOfChar(' ', kMaxBarCells);
  return std::string_view(kSpaces).substr(0, BarCells(count));
}

TallyDisplay::TallyDisplay(app::TForm1& form) : form_(form) {
  for (ChoiceTotals& panel : shown_) panel.fill(kNotWritten);
  for (int q = 1; q <= 10; ++q) {
    for (platform::Label* choice : form.panel(q).choice) choice->setWidth(kChoiceLabelWidth);
  }
  // Earlier results must not show through on a panel this run leaves alone, nor reach the enlarged view.
  for (int q = 1; q <= 10; ++q) {
    app::QuestionPanel& panel = form.panel(q);
    for (std::size_t row = 0; row < 5; ++row) {
      panel.count[row]->setText({});
      panel.bar[row]->setText({});
      panel.bar[row]->hide();
    }
  }
  for (int q = 1; q <= 10; ++q) {
    for (platform::Label* count : form.panel(q).count) count->show();
  }
}

void TallyDisplay::showTotals(int question, const ChoiceTotals& totals) {
  app::QuestionPanel& panel = form_.panel(question);
  ChoiceTotals& shown = shown_[static_cast<std::size_t>(question - 1)];
  for (std::size_t row = 0; row < 5; ++row) {
    const std::int64_t state = std::max<std::int64_t>(totals[row], 0);
    const std::int64_t before = shown[row];
    if (state == before) continue;
    shown[row] = state;
    platform::Label& count = *panel.count[row];
    platform::Label& bar = *panel.bar[row];
    if (state == 0) {
      count.hide();
      bar.hide();
      count.setText({});
      bar.setText({});
      continue;
    }
    count.setText(CountText(state));
    if (before == kNotWritten || BarCells(before) != BarCells(state)) bar.setText(platform::Bytes(BarText(state)));
    count.show();
    bar.show();
  }
}

}  // namespace tally
