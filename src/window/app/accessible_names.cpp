#include "window/app/accessible_names.h"

#include "window/app/control_roles.h"
#include "window/app/tooltips.h"

namespace window {

namespace {

using Kind = ControlRole::Kind;

// Whether the control is offered at all: a user can see it (it is showing and no answer list covers it);
// a label shows some text, and a choice row is offered once, by its choice label.
bool Offered(const TForm1& form, const toolkit::Control& control) {
  if (!Seen(form, control)) return false;
  const ControlRole role = RoleOf(form, control);
  switch (role.kind) {
    case Kind::Count:
    case Kind::Bar:
      return false;
    case Kind::Choice:  // offered even without a choice text while the row shows a count
      return !ChoiceRowText(form, *role.panel, role.row, RowTelling::Name).empty();
    default:
      return control.kind() != toolkit::ControlKind::Label || !control.text().empty();
  }
}

// The control's name; empty where the toolkit's own name serves (the window's caption).
Bytes AccessibleNameOf(const TForm1& form, const toolkit::Control& control) {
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
      return ChoiceRowText(form, *role.panel, role.row, RowTelling::Name);
    case Kind::Answers:
      return QuestionTextOf(*role.panel);
    case Kind::Other:
      break;
  }
  return control.kind() == toolkit::ControlKind::Button ? control.text() : Bytes();
}

// A panel's question first, then its rows, then its answer list.
std::vector<Control*> PanelReadingOrder(const QuestionPanel& panel) {
  std::vector<Control*> order;
  if (panel.question != nullptr) order.push_back(panel.question);
  for (int row = 1; row <= survey::kChoices; ++row) {
    order.insert(order.end(), {&panel.choiceOf(row), &panel.countOf(row), &panel.barOf(row)});
  }
  order.push_back(panel.answers);
  return order;
}

void SetReadingOrder(TForm1& form) {
  // The buttons as they stand, left to right; the panels in the order of their questions, which run down
  // the left column and then down the right.
  std::vector<Control*> order = {form.Label1,  form.Label2,  form.LblSum,  form.Button4, form.Button5,
                                 form.Button3, form.Button1, form.Button2, form.Button6};
  for (int q = 1; q <= survey::kQuestions; ++q) {
    const QuestionPanel& panel = form.panel(q);
    order.push_back(panel.box);
    panel.box->setReadingOrder(PanelReadingOrder(panel));
  }
  order.push_back(form.GroupBox11);
  form.GroupBox11->setReadingOrder(PanelReadingOrder(form.enlargedPanel()));
  form.setReadingOrder(std::move(order));
}

}  // namespace

void SetAccessibleNames(TForm1& form) {
  SetReadingOrder(form);
  toolkit::ForEachControl(form, [&form](toolkit::Control& control) {
    control.setAccessibleName(AccessibleNameOf(form, control));
    control.setAccessibleDescription(control.hint());
    control.setOffered(Offered(form, control));
  });
}

}  // namespace window
