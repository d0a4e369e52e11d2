/*
 * Finds the first thing in a survey that would not come back the same from the line-based
 * definition file, and returns it with a message for the user, or nothing when there is none.
 * CheckDefinition goes through title, description and questions in order and leaves the choices to
 * CheckChoices; both build their result with Refusal. The survey is not changed. The order of the
 * tests decides which of several problems is reported.
 */
#include "survey/definition_check.h"

#include <algorithm>
#include <string_view>

#include "base/sentence.h"
#include "base/text.h"
#include "survey/definition.h"
#include "survey/definition_texts.h"

namespace survey {

namespace {

// Bytes below 0x20 and DEL are never the second byte of a double-byte character: a byte test finds exactly
// the control characters.
bool HoldsControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as below 0x20.
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
  });
}

// A number that the field does not use may be 0: only the wording and choice names put numbers in.
base::Bytes FieldName(DefinitionField field, int question, int choice) {
  const base::Bytes q = base::IntToStr(question);
  const base::Bytes c = base::IntToStr(choice);
  switch (field) {
    case DefinitionField::Title:
      return base::Bytes(texts::kFieldTitle);
    case DefinitionField::Description:
      return base::Bytes(texts::kFieldDescription);
    case DefinitionField::Wording:
      return base::Fill(texts::kFieldWording, {q});
    case DefinitionField::Choice:
      // Built after the switch, so that every path returns a value.
      break;
  }
  return base::Fill(texts::kFieldChoice, {q, c});
}

// `tag` matters for ChoiceStartsWithTag alone, whose message quotes it.
DefinitionRefusal Refusal(DefinitionField field, int question, int choice, RefusalReason reason,
                          std::string_view tag = {}) {
  DefinitionRefusal refusal{field, question, choice, reason, {}};
  const base::Bytes name = FieldName(field, question, choice);
  const base::Bytes number = base::IntToStr(question);
  switch (reason) {
    case RefusalReason::ControlCharacter:
      refusal.message = base::Fill(texts::kRefusedControlCharacter, {name});
      break;
    case RefusalReason::EmptyChoice:
      refusal.message = base::Fill(texts::kRefusedEmptyChoice, {name});
      break;
    case RefusalReason::ChoiceStartsWithTag:
      refusal.message = base::Fill(texts::kRefusedChoiceTag, {name, tag});
      break;
    case RefusalReason::ChoicesOfFreeText:
      refusal.message = base::Fill(texts::kRefusedChoicesOfFreeText, {number});
      break;
    case RefusalReason::QuestionGap:
      refusal.message = base::Fill(texts::kRefusedQuestionGap, {number});
      break;
    case RefusalReason::TooManyQuestions:
      refusal.message = base::Bytes(texts::kRefusedTooManyQuestions);
      break;
  }
  return refusal;
}

std::optional<DefinitionRefusal> CheckChoices(const Question& question, int number) {
  int last = 0;  // the last choice that is not empty
  for (int c = 1; c <= kChoices; ++c) {
    if (!question.choice(c).empty()) last = c;
  }
  if (question.isFreeText()) {
    // ParseSurvey reads no choices for a free-text question, so they would be lost. The last
    // filled one is the one reported.
    if (last > 0) return Refusal(DefinitionField::Choice, number, last, RefusalReason::ChoicesOfFreeText);
    return std::nullopt;
  }
  // Empty choices after the last filled one are fine, but a gap is not, because ParseSurvey ends
  // the choices at an empty line. With "Yes", "" and "No", `last` is 3 and choice 2 is refused.
  for (int c = 1; c <= last; ++c) {
    const base::Bytes& choice = question.choice(c);
    if (choice.empty()) return Refusal(DefinitionField::Choice, number, c, RefusalReason::EmptyChoice);
    if (HoldsControlCharacter(choice)) {
      return Refusal(DefinitionField::Choice, number, c, RefusalReason::ControlCharacter);
    }
    // ParseSurvey would take such a line as the next question.
    if (const std::string_view tag = QuestionTagOf(choice); !tag.empty()) {
      return Refusal(DefinitionField::Choice, number, c, RefusalReason::ChoiceStartsWithTag, tag);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<DefinitionRefusal> CheckDefinition(const Survey& survey) {
  if (HoldsControlCharacter(survey.title)) {
    return Refusal(DefinitionField::Title, 0, 0, RefusalReason::ControlCharacter);
  }
  if (HoldsControlCharacter(survey.description)) {
    return Refusal(DefinitionField::Description, 0, 0, RefusalReason::ControlCharacter);
  }
  int firstMissing = 0;
  // Walks all rows of the table, so a question beyond kQuestions is found and refused rather than
  // passed over.
  for (int q = 1; q <= QuestionTable::kRows; ++q) {
    const Question& question = survey.questions[q];
    if (!question.defined()) {
      if (firstMissing == 0) firstMissing = q;
      continue;
    }
    // Tested before the gap: with only questions 1 and 11 defined, the refusal is for too many
    // questions, not for the missing question 2.
    if (q > kQuestions) return Refusal(DefinitionField::Wording, q, 0, RefusalReason::TooManyQuestions);
    // The file holds no question numbers, only their order, so a question after a gap would be
    // read back under a lower number. With 1 and 3 defined, the refusal names 2. Missing questions
    // at the end are no gap.
    if (firstMissing != 0) return Refusal(DefinitionField::Wording, firstMissing, 0, RefusalReason::QuestionGap);
    if (HoldsControlCharacter(question.text)) {
      return Refusal(DefinitionField::Wording, q, 0, RefusalReason::ControlCharacter);
    }
    if (auto refusal = CheckChoices(question, q)) return refusal;
  }
  return std::nullopt;
}

}  // namespace survey
