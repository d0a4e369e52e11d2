#include "window/app/tooltips.h"

#include <algorithm>

#include "base/numbered.h"
#include "base/text.h"
#include "tally/figures.h"
#include "window/app/control_roles.h"
#include "window/app/question_base_tip.h"
#include "window/app/window_texts.h"

namespace window {

namespace {

using Kind = ControlRole::Kind;

// A question's tooltip with the line of its base under its text, where it has one.
Bytes WithQuestionBase(Bytes tip, const Bytes& base) {
  if (!base.empty()) tip += "\n" + base;
  return tip;
}

Bytes ToolTipOf(const TForm1& form, const toolkit::Control& control) {
  if (control.text().empty() || !Seen(form, control)) return {};
  // The window's menu has no sign of its own on the window: the button that leads to a report tells of it.
  if (&control == form.Button1) return WrappedForReading(Bytes(texts::kTallyButtonTip));
  const ControlRole role = RoleOf(form, control);
  switch (role.kind) {
    case Kind::Title:
    case Kind::Description:
      return WrappedForReading(control.text());
    case Kind::Question:
      return WithQuestionBase(WrappedForReading(control.text()), QuestionBaseTip(form, role));
    case Kind::Panel:  // panels 9 and 10 show their question in the caption; the enlarged one its number
      return role.enlarged ? Bytes() : WithQuestionBase(WrappedForReading(control.text()), QuestionBaseTip(form, role));
    case Kind::Choice:
    case Kind::Count:
    case Kind::Bar:
      return WrappedForReading(ChoiceRowText(form, *role.panel, role.row, RowTelling::Tip));
    case Kind::Summary:
    case Kind::Answers:
    case Kind::Other:
      break;
  }
  return {};
}

}  // namespace

Bytes ChoiceRowText(const TForm1& form, const QuestionPanel& panel, int row, RowTelling telling) {
  Bytes text = panel.choiceOf(row).text();
  const tally::RowFigures& shown = base::Numbered(panel.shownRows, row);
  if (!shown.shows) return text;
  Bytes figures = tally::CountText(shown.count);
  const std::size_t respondents = form.lastDocument() ? form.lastDocument()->figures.respondents : 0;
  if (telling == RowTelling::Name) return text.empty() ? figures : text + " " + figures;
  if (respondents > 0) {
    figures = base::Fill(texts::kTipCountOutOf, {figures, tally::CountText(static_cast<std::int64_t>(respondents)),
                                                 tally::ShareText(shown.shareTenths)});
  }
  return text.empty() ? figures : base::Fill(texts::kTipChoiceFigures, {text, figures});
}

void SetToolTips(TForm1& form) {
  toolkit::ForEachControl(form, [&form](toolkit::Control& control) {
    control.setHint(ToolTipOf(form, control));
    // Every list of the window holds answers.
    if (control.kind() == toolkit::ControlKind::ListBox) static_cast<ListBox&>(control).setItemHint(&AnswerToolTip);
  });
}

Bytes AnswerToolTip(std::string_view answer) { return WrappedForReading(answer); }

Bytes WrappedForReading(std::string_view text) {
  std::size_t end = text.size();
  if (end > kTipMaxBytes) {
    end = 0;
    while (base::NextCharStart(text, end) <= kTipMaxBytes) end = base::NextCharStart(text, end);
  }
  Bytes out;
  out.reserve(end + end / kTipLineBytes + 4);
  std::size_t lineStart = 0;             // where the current line starts in out
  std::size_t afterSpace = Bytes::npos;  // where in out the current line may break, after its last space
  for (std::size_t i = 0; i < end;) {
    const std::size_t next = std::min(base::NextCharStart(text, i), end);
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

}  // namespace window
