// The toggle between the overview of all question panels and the enlarged view of one question. The view
// that is showing is told by the caption of Button3 alone (enlargedViewShowing).
#include "window/app/form1.h"
#include "window/app/window_texts.h"

namespace window {

void TForm1::Button3Click() {
  if (!enlargedViewShowing()) {
    Button3->setText(Bytes(texts::kEnlargedCaption));
    for (int q = 1; q <= survey::kQuestions; ++q) panel(q).box->hide();
    GroupBox11->show();
    Button4->show();
    Button5->show();
    // Filled within the same command, so the panel's earlier contents never appear.
    Button6Click();
    return;
  }
  Button3->setText(Bytes(texts::kOverviewCaption));
  GroupBox11->hide();
  for (int q = 1; q <= survey::kQuestions; ++q) {
    if (state.survey.questions[q].defined()) panel(q).box->show();
  }
  Button4->hide();
  Button5->hide();
}

}  // namespace window
