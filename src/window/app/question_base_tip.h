#pragma once
// The line a choice question's tooltip ends in after a tally that ended well: how many respondents answered
// it and how many did not, "回答 7人　無回答 1人", the base of its shares.
#include "window/app/control_roles.h"
#include "window/app/form1.h"

namespace window {

// The line for the question that the role's panel shows (the enlarged panel: the current question); empty
// where it is no choice question or no tally has ended well.
Bytes QuestionBaseTip(const TForm1& form, const ControlRole& role);

}  // namespace window
