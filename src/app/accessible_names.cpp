/*
 * Asks RoleOf what a control is, then puts its name together from the texts the controls hold at
 * that moment. The parts of one answer row share a single name, and an answer list borrows its
 * panel's question. Offered decides separately whether a control is presented.
 */
#include "app/accessible_names.h"

#include "app/control_roles.h"

namespace app {

namespace {

using Kind = ControlRole::Kind;

// "とてもおいしい 3人": the row's choice and the count it shows, or what it has of them.
Bytes RowName(const QuestionPanel& panel, int row) {
  Bytes name = panel.choiceOf(row).text();
  const platform::Label& count = panel.countOf(row);
  // A hidden or empty count adds nothing. The space goes in only between two parts, so a row
  // without wording starts with its count.
  if (count.visible() && !count.text().empty()) {
    if (!name.empty()) name += ' ';
    name += count.text();
  }
  return name;
}

}  // namespace

bool Offered(const TForm1& form, const platform::Control& control) {
  if (!Seen(form, control)) return false;
  return control.kind() != platform::ControlKind::Label || !control.text().empty();
}

Bytes AccessibleNameOf(const TForm1& form, const platform::Control& control) {
  const ControlRole role = RoleOf(form, control);
  switch (role.kind) {
    case Kind::Title:
    case Kind::Description:
    case Kind::Summary:
    case Kind::Question:
      return control.text();
    case Kind::Panel: {
      if (!role.enlarged) return QuestionTextOf(*role.panel);
      // "第3問目 給食はおいしいですか？": the caption, then the question it shows.
      Bytes name = control.text();
      const Bytes& question = QuestionTextOf(*role.panel);
      if (!question.empty()) name += ' ' + question;
      return name;
    }
    case Kind::Choice:
    case Kind::Count:
    case Kind::Bar:
      return RowName(*role.panel, role.row);
    case Kind::Answers:
      return QuestionTextOf(*role.panel);
    case Kind::Other:
      break;
  }
  // Of the controls without a role, only a button is named, by its caption.
  return control.kind() == platform::ControlKind::Button ? control.text() : Bytes();
}

}  // namespace app
