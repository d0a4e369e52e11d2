// Previous and next in the enlarged view. Both redraw even when the number stays, and together they keep
// CurrentQuestion within 1 to 10.
#include "window/app/form1.h"

namespace window {

void TForm1::Button5Click() {
  int& current = state.CurrentQuestion;
  ++current;
  if (current > survey::kQuestions) current = survey::kQuestions;
  // The defined questions fill rows 1 to N without gaps, so one step back from an empty row lands on N.
  if (!state.survey.questions[current].defined()) --current;
  Button6Click();
}

void TForm1::Button4Click() {
  int& current = state.CurrentQuestion;
  --current;
  if (current == 0) current = 1;
  Button6Click();
}

}  // namespace window
