/*
 * Tells what a control stands for by comparing addresses, not names or texts. RoleOf tries the
 * form's own labels first, then finds the panel box the control is or sits in, and lets
 * RoleInPanel match it within that panel. Seen uses that role to spot rows lying under an answer
 * list.
 */
#include "window/app/control_roles.h"

namespace window {

namespace {

using Kind = ControlRole::Kind;

// The role of a control inside one panel, or Other when it is not one of the panel's.
ControlRole RoleInPanel(const QuestionPanel& panel, const toolkit::Control& control) {
  if (&control == panel.box) return {Kind::Panel, &panel, 0};
  if (&control == panel.question) return {Kind::Question, &panel, 0};
  if (&control == panel.answers) return {Kind::Answers, &panel, 0};
  for (int row = 1; row <= survey::kChoices; ++row) {
    if (&control == &panel.choiceOf(row)) return {Kind::Choice, &panel, row};
    if (&control == &panel.countOf(row)) return {Kind::Count, &panel, row};
    if (&control == &panel.barOf(row)) return {Kind::Bar, &panel, row};
  }
  return {};
}

}  // namespace

ControlRole RoleOf(const TForm1& form, const toolkit::Control& control) {
  if (&control == form.Label1) return {Kind::Title};
  if (&control == form.Label2) return {Kind::Description};
  if (&control == form.LblSum) return {Kind::Summary};
  const toolkit::Control* parent = control.parent();
  // A child of the form may itself be a panel's box; any other control is looked up by its parent,
  // so only direct children of a box match.
  const toolkit::Control* box = parent == &form ? &control : parent;
  if (box == form.enlargedPanel().box) {
    ControlRole role = RoleInPanel(form.enlargedPanel(), control);
    role.enlarged = true;
    return role;
  }
  for (int q = 1; q <= survey::kQuestions; ++q) {
    if (box == form.panel(q).box) return RoleInPanel(form.panel(q), control);
  }
  return {};
}

bool Seen(const TForm1& form, const toolkit::Control& control) {
  if (!control.showing()) return false;
  const ControlRole role = RoleOf(form, control);
  const bool row = role.kind == Kind::Choice || role.kind == Kind::Count || role.kind == Kind::Bar;
  // A row kind comes only from RoleInPanel, which sets the panel with it, so the pointer is not
  // null here.
  return !(row && role.panel->answers->visible());
}

const Bytes& QuestionTextOf(const QuestionPanel& panel) {
  return panel.question != nullptr ? panel.question->text() : panel.box->text();
}

}  // namespace window
