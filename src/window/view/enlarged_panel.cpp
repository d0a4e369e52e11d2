// Drawing the enlarged panel: a larger copy of the question panel of CurrentQuestion, taken at the moment
// of drawing. Only the wording comes from QuestionTable; everything else is copied from the panel's
// labels and answer list, which hold the displayed results.
#include "tally/figures.h"
#include "window/app/form1.h"

namespace window {

void TForm1::Button6Click() {
  const int q = state.CurrentQuestion;
  QuestionPanel& enlarged = enlargedPanel();
  enlarged.box->setText(tally::QuestionNumberText(q));

  if (q >= 1 && q <= survey::kQuestions) {
    const QuestionPanel& source = panel(q);
    enlarged.question->setText(state.survey.questions[q].text);
    if (state.survey.questions[q].isFreeText()) {
      // The rows stay as they are underneath the list, which covers them.
      enlarged.answers->show();
      enlarged.answers->setItems(source.answers->texts());
    } else {
      enlarged.answers->hide();  // its items stay until the next free-text question empties it
      for (int row = 1; row <= survey::kChoices; ++row) {
        enlarged.choiceOf(row).setText(source.choiceOf(row).text());
        enlarged.countOf(row).setText(source.countOf(row).text());
        enlarged.barOf(row).setText(source.barOf(row).text());
      }
      enlarged.shownRows = source.shownRows;
    }
  }

  // A row shows its bar exactly when it has a count text; the tally empties the texts of a row it hides.
  for (int row = 1; row <= survey::kChoices; ++row) {
    enlarged.barOf(row).setVisible(!enlarged.countOf(row).text().empty());
  }
}

}  // namespace window
