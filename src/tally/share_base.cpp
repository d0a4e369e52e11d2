/*
 * Turns a question's finished figures into the texts and extra row shown beside its results,
 * calculating no figures itself.
 */
#include "tally/share_base.h"

#include "tally/cross_table.h"
#include "tally/figures.h"
#include "tally/share_base_texts.h"

namespace tally {

bool IsSeveralChoices(const QuestionFigures& question) { return question.kind == survey::QuestionKind::SeveralChoices; }

// Other kinds keep their wording unchanged; only a several-choice wording goes through the
// template.
base::Bytes HeadingWording(const QuestionFigures& question) {
  if (!IsSeveralChoices(question)) return question.wording;
  return base::Fill(texts::kSeveralChoicesWording, {question.wording});
}

// Count and share are taken as already computed, in ChoiceRow's field order.
ChoiceRow UnansweredRow(const QuestionFigures& question) {
  return {kUnansweredLine, base::Bytes(texts::kUnansweredRowText), question.unanswered, question.unansweredShareTenths};
}

base::Bytes AnsweredText(const QuestionFigures& question) {
  return base::Fill(texts::kAnsweredAndNot, {CountText(question.answered), CountText(question.unanswered)});
}

base::Bytes SeveralChoicesNote() { return base::Bytes(texts::kSeveralChoicesNote); }

}  // namespace tally
