#include "app/tooltips.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "app/control_roles.h"
#include "app/window_texts.h"
#include "base/text.h"

namespace app {

namespace {

using Kind = ControlRole::Kind;

// The count a row shows, "3人", or nothing. A question panel hides the count of a row it did not count.
std::string_view CountShown(const QuestionPanel& panel, int row) {
  const platform::Label& count = panel.countOf(row);
  return count.visible() ? std::string_view(count.text()) : std::string_view();
}

// "37.5": the count's share of the respondents in percent, one decimal; nothing when the count text is
// not a whole number of persons.
Bytes SharePercent(std::string_view countText, std::size_t respondents) {
  if (respondents == 0 || !countText.ends_with(texts::kPersonSuffix)) return {};
  const std::string_view digits = countText.substr(0, countText.size() - texts::kPersonSuffix.size());
  std::int64_t count = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size()) return {};
  // to_chars ignores the locale, which Qt sets from the environment (a decimal comma would creep in).
  const double percent = 100.0 * static_cast<double>(count) / static_cast<double>(respondents);
  char text[64];
  const auto end = std::to_chars(std::begin(text), std::end(text), percent, std::chars_format::fixed, 1).ptr;
  return Bytes(text, end);
}

}  // namespace

Bytes ChoiceRowText(const TForm1& form, const QuestionPanel& panel, int row) {
  Bytes text = panel.choiceOf(row).text();
  const std::string_view count = CountShown(panel, row);
  if (count.empty()) return text;
  if (!text.empty()) text += texts::kTipChoiceSeparator;
  text += count;
  const Bytes share = form.shownTally.complete ? SharePercent(count, form.shownTally.respondents) : Bytes();
  if (!share.empty()) {
    text += texts::kTipOutOf;
    text += platform::IntToStr(static_cast<std::int64_t>(form.shownTally.respondents));
    text += texts::kPersonSuffix;
    text += texts::kTipShareOpen;
    text += share;
    text += texts::kTipShareClose;
  }
  return text;
}

Bytes ToolTipOf(const TForm1& form, const platform::Control& control) {
  if (control.text().empty() || !Seen(form, control)) return {};
  const ControlRole role = RoleOf(form, control);
  switch (role.kind) {
    case Kind::Title:
    case Kind::Description:
    case Kind::Question:
      return WrappedForReading(control.text());
    case Kind::Panel:  // panels 9 and 10 show their question in the caption; the enlarged one its number
      return role.enlarged ? Bytes() : WrappedForReading(control.text());
    case Kind::Choice:
    case Kind::Count:
    case Kind::Bar:
      return WrappedForReading(ChoiceRowText(form, *role.panel, role.row));
    case Kind::Summary:
    case Kind::Answers:
    case Kind::Other:
      break;
  }
  return {};
}

Bytes AnswerToolTip(std::string_view answer) { return WrappedForReading(answer); }

Bytes WrappedForReading(std::string_view text) {
  std::size_t end = text.size();
  if (end > kTipMaxBytes) {
    end = 0;
    while (platform::NextCharStart(text, end) <= kTipMaxBytes) end = platform::NextCharStart(text, end);
  }
  Bytes out;
  out.reserve(end + end / kTipLineBytes + 4);
  std::size_t lineStart = 0;              // where the current line starts in out
  std::size_t afterSpace = Bytes::npos;   // where in out the current line may break, after its last space
  for (std::size_t i = 0; i < end;) {
    const std::size_t next = std::min(platform::NextCharStart(text, i), end);
    const std::size_t width = next - i;
    if (out.size() - lineStart + width > kTipLineBytes) {
      const std::size_t breakAt = afterSpace != Bytes::npos && afterSpace > lineStart ? afterSpace : out.size();
      out.insert(breakAt, 1, '\n');
      lineStart = breakAt + 1;
      afterSpace = Bytes::npos;
    }
    out.append(text.substr(i, width));
    if (text[i] == ' ') afterSpace = out.size();
    i = next;
  }
  if (end < text.size()) out += texts::kTipCut;
  return out;
}

}  // namespace app
