#pragma once
// What a screen reader is told: every control that a user can see tells what it shows. The title,
// description and summary their text; a question panel its question (the enlarged panel with its "第N問目"
// first); a choice row, once, by its choice label, its choice and count ("とてもおいしい 3人"); an answer list
// its question. The window is read as a person reads the screen: the header, the buttons left to right,
// then the panels, each with its question before its rows. CP932 bytes, as the controls hold them.
#include "window/app/form1.h"

namespace window {

// Gives every control of the window its name, its description (its tooltip: call after SetToolTips) and
// whether it is offered at all, and the window and its panels the order in which they are read.
void SetAccessibleNames(TForm1& form);

}  // namespace window
