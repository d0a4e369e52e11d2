/*
 * Works out which question a panel stands for and words that question's figures from the last
 * document, returning empty text as soon as a step finds nothing.
 */
#include "window/app/question_base_tip.h"

#include "tally/share_base.h"

namespace window {

namespace {

// The number of the question the panel shows; 0 for none.
int QuestionOf(const TForm1& form, const ControlRole& role) {
  if (role.enlarged) return form.state.CurrentQuestion;
  // Matched by address, so role.panel has to point at one of the form's own panels.
  for (int q = 1; q <= survey::kQuestions; ++q) {
    if (&form.panel(q) == role.panel) return q;
  }
  return 0;
}

}  // namespace

Bytes QuestionBaseTip(const TForm1& form, const ControlRole& role) {
  if (!form.lastDocument() || role.panel == nullptr) return {};
  const tally::QuestionFigures* question = tally::FindQuestion(form.lastDocument()->figures, QuestionOf(form, role));
  if (question == nullptr || !tally::IsChoiceQuestion(*question)) return {};
  return tally::AnsweredText(*question);
}

}  // namespace window
