// Laying the survey out on the window: the title, the description and one panel per question.
#include "window/app/form1.h"

namespace window {

void TForm1::showSurvey(const survey::Survey& survey) {
  Label1->setText(survey.title);
  Label2->setText(survey.description);

  for (int q = 1; q <= survey::kQuestions; ++q) {
    const survey::Question& question = survey.questions[q];
    if (!question.defined()) break;  // the questions fill rows 1 to N without gaps
    QuestionPanel& p = panel(q);
    for (int row = 1; row <= survey::kChoices; ++row) {
      p.countOf(row).setText({});
      p.barOf(row).setText({});
    }
    p.shownRows = {};
    p.box->show();
    if (p.question != nullptr) {
      p.question->setText(question.text);
    } else {
      p.box->setText(question.text);
    }
    if (question.isFreeText()) {
      p.answers->show();
      continue;
    }
    p.answers->hide();
    for (int row = 1; row <= survey::kChoices; ++row) p.choiceOf(row).setText(question.choice(row));
  }

  for (int q = 1; q <= survey::kQuestions; ++q) {
    if (!survey.questions[q].defined()) panel(q).box->hide();
  }
}

}  // namespace window
