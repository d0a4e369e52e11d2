#include "tally/cross_wording.h"

#include "tally/cross_texts.h"
#include "tally/figures.h"

namespace tally {

base::Bytes CrossHeadingText(const CrossTable& table) {
  return base::Fill(texts::kCrossHeading,
                    {QuestionNumberText(table.rowQuestion), QuestionNumberText(table.columnQuestion)});
}

base::Bytes CrossQuestionText(const ResultFigures& summary, int number) {
  const QuestionFigures* question = FindQuestion(summary, number);
  // A number the summary does not hold still gives its label and the space, without wording.
  return QuestionNumberText(number) + " " + (question != nullptr ? question->wording : base::Bytes());
}

base::Bytes CrossLineText(int line, const base::Bytes& text) {
  return line == kUnansweredLine ? base::Bytes(texts::kUnansweredLineText) : text;
}

}  // namespace tally
