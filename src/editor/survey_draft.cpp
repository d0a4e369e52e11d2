/*
 * Holds the survey's texts as CP932 in a fixed array of questions, of which 1 to count_ are in
 * use. A typed text goes through Take: it is encoded, put into a throwaway survey, checked there
 * and stored only when both steps pass. Adding, removing and swapping work on the array directly,
 * without that check, and close up the gaps they make. What alters the draft sets changed_, which
 * stays set until the caller reports a save with markSaved().
 */
#include "editor/survey_draft.h"

#include <stdexcept>
#include <utility>

#include "base/numbered.h"
#include "editor/typed_text.h"
#include "survey/definition_check.h"

namespace editor {

namespace {

using survey::DefinitionField;

// The definition's check of a text, on a survey that holds it alone at its place.
std::optional<FieldRefusal> FormatRefusal(const survey::Survey& alone) {
  std::optional<survey::DefinitionRefusal> refusal = survey::CheckDefinition(alone);
  if (!refusal) return std::nullopt;
  FieldRefusal out;
  // The place comes from the check, not from the field typed into: filling choice 3 while choice 2
  // is empty is refused at choice 2.
  out.field = {refusal->field, refusal->question, refusal->choice};
  out.format = std::move(refusal);
  return out;
}

// Question `number` alone, the ones before it empty free-text questions, which the check passes. A
// free-text question's choices are checked as a choice question's: they are kept for a change of kind.
survey::Survey QuestionAlone(int number, survey::Question question) {
  survey::Survey alone;
  // For number 3, questions 1 and 2 are fillers and the text stands in question 3, so that a
  // refusal names question 3 and not question 1.
  for (int q = 1; q < number; ++q) alone.questions[q].kind = survey::QuestionKind::FreeText;
  if (question.isFreeText()) question.kind = survey::QuestionKind::OneChoice;
  alone.questions[number] = std::move(question);
  return alone;
}

// Takes the typed text into `into` unless it is refused: by the encoder, or by the check of `alone` made
// with its bytes.
template <class Alone>
std::optional<FieldRefusal> Take(const Field& field, std::string_view utf8, base::Bytes& into, bool& changed,
                                 Alone alone) {
  // Encoding comes first because the check works on the bytes. `into` is not touched until both
  // have passed, which is how the draft keeps its old text on a refusal.
  TypedText typed = EncodeTyped(field, utf8);
  if (typed.refusal) return typed.refusal;
  if (auto refusal = FormatRefusal(alone(typed.bytes))) return refusal;
  // Typing the same text again is accepted but does not count as a change.
  if (typed.bytes != into) {
    into = std::move(typed.bytes);
    changed = true;
  }
  return std::nullopt;
}

}  // namespace

SurveyDraft::SurveyDraft(const survey::Survey& survey) : title_(survey.title), description_(survey.description) {
  // Stops at the first undefined question: with 1, 2 and 4 defined, count_ becomes 2 and question
  // 4 is not taken over. changed_ stays false, as nothing differs from what was read.
  for (int q = 1; q <= survey::kQuestions && survey.questions[q].defined(); ++q) {
    base::Numbered(questions_, q) = survey.questions[q];
    count_ = q;
  }
}

survey::Survey SurveyDraft::survey() const {
  survey::Survey out;
  out.title = title_;
  out.description = description_;
  for (int q = 1; q <= count_; ++q) {
    survey::Question question = base::Numbered(questions_, q);
    // Cleared in the copy only; the draft's own question keeps its choices, so they are back when
    // the kind changes again.
    if (question.isFreeText()) question.choices = {};
    out.questions[q] = std::move(question);
  }
  return out;
}

const survey::Question& SurveyDraft::question(int number) const {
  if (number < 1 || number > count_) throw std::out_of_range("no such question");
  return base::Numbered(questions_, number);
}

survey::Question& SurveyDraft::at(int number) {
  // Slots past count_ exist in the array but are no questions, so the bound is count_ and not the
  // array's size.
  if (number < 1 || number > count_) throw std::out_of_range("no such question");
  return base::Numbered(questions_, number);
}

int SurveyDraft::choiceCount(int number) const {
  const survey::Question& q = question(number);
  // Counts up to the first empty choice: "A", "B" and then an empty one give 2.
  int filled = 0;
  while (filled < survey::kChoices && !q.choice(filled + 1).empty()) ++filled;
  return filled;
}

std::optional<FieldRefusal> SurveyDraft::setTitle(std::string_view utf8) {
  return Take({DefinitionField::Title}, utf8, title_, changed_, [](const base::Bytes& bytes) {
    survey::Survey alone;
    alone.title = bytes;
    return alone;
  });
}

std::optional<FieldRefusal> SurveyDraft::setDescription(std::string_view utf8) {
  return Take({DefinitionField::Description}, utf8, description_, changed_, [](const base::Bytes& bytes) {
    survey::Survey alone;
    alone.description = bytes;
    return alone;
  });
}

std::optional<FieldRefusal> SurveyDraft::setWording(int question, std::string_view utf8) {
  survey::Question& q = at(question);
  return Take({DefinitionField::Wording, question}, utf8, q.text, changed_, [&](const base::Bytes& bytes) {
    // Only the kind and the new wording are checked. The question's choices are left out, so they
    // cannot cause a refusal of the wording.
    survey::Question wording;
    wording.kind = q.kind;
    wording.text = bytes;
    return QuestionAlone(question, std::move(wording));
  });
}

// The choices as they would be: an empty line ends the list, so a gap is refused at the empty choice.
std::optional<FieldRefusal> SurveyDraft::setChoice(int question, int choice, std::string_view utf8) {
  survey::Question& q = at(question);
  base::Bytes& slot = base::Numbered(q.choices, choice);
  return Take({DefinitionField::Choice, question, choice}, utf8, slot, changed_, [&](const base::Bytes& bytes) {
    // The check needs the neighbouring choices too, since a gap shows only in the whole list; it
    // gets a copy, and the real slot waits for Take.
    survey::Question changed = q;
    base::Numbered(changed.choices, choice) = bytes;
    return QuestionAlone(question, std::move(changed));
  });
}

void SurveyDraft::setKind(int question, survey::QuestionKind kind) {
  if (kind == survey::QuestionKind::None) throw std::invalid_argument("a question has a kind");
  survey::Question& q = at(question);
  // Choosing the kind the question already has is no change. The choices are left alone whatever
  // the kind.
  if (q.kind != kind) changed_ = true;
  q.kind = kind;
}

bool SurveyDraft::addQuestion() {
  if (count_ == survey::kQuestions) return false;
  // The slot is reset before use, so that a new question starts without wording or choices.
  base::Numbered(questions_, count_ + 1) = survey::Question{};
  base::Numbered(questions_, count_ + 1).kind = survey::QuestionKind::OneChoice;
  ++count_;
  changed_ = true;
  return true;
}

void SurveyDraft::removeQuestion(int question) {
  // Called for its range check alone: it throws before anything is moved.
  at(question);
  // Closes the gap: removing 2 of 4 moves question 3 to 2 and 4 to 3, then slot 4 is reset and
  // count_ becomes 3.
  for (int q = question; q < count_; ++q) base::Numbered(questions_, q) = std::move(base::Numbered(questions_, q + 1));
  base::Numbered(questions_, count_) = survey::Question{};
  --count_;
  changed_ = true;
}

bool SurveyDraft::swapQuestions(int a, int b) {
  // The two numbers are treated differently: `a` must exist, or at() throws, while `b` may lie
  // just past either end. Moving question 1 up gives b = 0, and moving the last of 3 down gives b
  // = 4; both return false and change nothing.
  at(a);
  if (b < 1 || b > count_) return false;
  std::swap(base::Numbered(questions_, a), base::Numbered(questions_, b));
  changed_ = true;
  return true;
}

bool SurveyDraft::moveQuestionUp(int question) { return swapQuestions(question, question - 1); }
bool SurveyDraft::moveQuestionDown(int question) { return swapQuestions(question, question + 1); }

void SurveyDraft::removeChoice(int question, int choice) {
  survey::Question& q = at(question);
  base::Numbered(q.choices, choice);
  // Later choices move up one place, so the filled ones stay together at the front: removing
  // choice 2 of "A", "B", "C" leaves "A", "C". The last slot has no successor and is emptied by
  // hand.
  for (int c = choice; c < survey::kChoices; ++c)
    base::Numbered(q.choices, c) = std::move(base::Numbered(q.choices, c + 1));
  base::Numbered(q.choices, survey::kChoices).clear();
  changed_ = true;
}

bool SurveyDraft::swapChoices(int question, int a, int b) {
  // The limit is the filled choices, not the slots: with two filled, moving choice 2 down returns
  // false, since a swap with the empty third would leave a gap. A bad question number already
  // throws here.
  const int filled = choiceCount(question);
  if (a < 1 || a > filled) throw std::out_of_range("no such choice");
  if (b < 1 || b > filled) return false;
  survey::Question& q = at(question);
  std::swap(base::Numbered(q.choices, a), base::Numbered(q.choices, b));
  changed_ = true;
  return true;
}

bool SurveyDraft::moveChoiceUp(int question, int choice) { return swapChoices(question, choice, choice - 1); }
bool SurveyDraft::moveChoiceDown(int question, int choice) { return swapChoices(question, choice, choice + 1); }

}  // namespace editor
