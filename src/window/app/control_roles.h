#pragma once
// What a control of the main window stands for, for the texts the window tells beyond what it paints
// (tooltips, names for assistive technology): the survey's title, a question panel's choice row, an answer
// list, and so on.
#include "window/app/form1.h"

namespace window {

struct ControlRole {
  enum class Kind { Other, Title, Description, Summary, Panel, Question, Choice, Count, Bar, Answers };
  Kind kind = Kind::Other;
  // The question panel (or the enlarged panel) the control belongs to, for all kinds from Panel on.
  const QuestionPanel* panel = nullptr;
  // Row 1 to 5 for Choice, Count and Bar.
  int row = 0;
  // Whether that panel is the enlarged panel GroupBox11.
  bool enlarged = false;
};

ControlRole RoleOf(const TForm1& form, const toolkit::Control& control);

// Whether a user can see the control: it is showing, and no answer list covers it (a free-text panel's
// list lies over the rows of its panel).
bool Seen(const TForm1& form, const toolkit::Control& control);

// The text of the question a panel shows: its question label's, or, on panels 9 and 10, its caption.
const Bytes& QuestionTextOf(const QuestionPanel& panel);

}  // namespace window
