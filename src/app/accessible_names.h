#pragma once
// Names for assistive technology (a screen reader): every control that a user can see tells what it shows.
// The title, description and summary their text; a question panel its question (the enlarged panel with
// its "第N問目" first); a choice, count or bar label its choice and count ("とてもおいしい 3人"); an answer
// list its question. CP932 bytes, as the controls hold them.
#include "app/form1.h"

namespace app {

// Whether the control is offered to assistive technology at all: a user can see it (it is showing and no
// answer list covers it), and, for a label, it shows some text.
bool Offered(const TForm1& form, const platform::Control& control);

// The control's name; empty where the toolkit's own name serves (the window's caption).
Bytes AccessibleNameOf(const TForm1& form, const platform::Control& control);

}  // namespace app
