#include "tally/tally_display.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "app/form1.h"
#include "app/window_texts.h"
#include "base/text.h"

namespace tally {

namespace {

constexpr int kChoiceLabelWidth = 80;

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

TallyDisplay::~TallyDisplay() {
  try {
    apply();  // a run stopped by an error still shows its totals as of each panel's last section
  } catch (...) {
    // Already unwinding from the error that stopped the run; that error is the one to report.
  }
}

void TallyDisplay::noteTotals(int question, const ChoiceTotals& totals) {
  const auto index = static_cast<std::size_t>(question - 1);
  totals_[index] = totals;
  noted_[index] = true;
}

void TallyDisplay::apply() {
  for (std::size_t index = 0; index < totals_.size(); ++index) {
    if (!noted_[index]) continue;
    noted_[index] = false;
    app::QuestionPanel& panel = form_.panel(static_cast<int>(index) + 1);
    for (std::size_t row = 0; row < 5; ++row) {
      platform::Label& count = *panel.count[row];
      platform::Label& bar = *panel.bar[row];
      const std::int64_t total = totals_[index][row];
      if (total < 1) {
        count.hide();
        bar.hide();
        count.setText({});
        bar.setText({});
        continue;
      }
      count.setText(CountText(total));
      bar.setText(platform::Bytes(BarText(total)));
      count.show();
      bar.show();
    }
  }
}

}  // namespace tally
