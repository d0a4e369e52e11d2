/*
 * Turns a survey into the list of questions a form shows and keeps one respondent's answers
 * against it. The list is built once, at construction. Picks and texts look their question up
 * there first, so a wrong number or the wrong kind of question throws before any answer changes.
 * Sending reports a refusal or a failed write as an outcome, so the caller checks a kind and need
 * not catch those errors.
 */
#include "answer_form/answer_form.h"

#include <algorithm>
#include <stdexcept>

#include "answering/answer_file_writer.h"
#include "base/cp932.h"
#include "base/errors.h"

namespace answer_form {

namespace {

Control ControlOf(survey::QuestionKind kind) {
  switch (kind) {
    case survey::QuestionKind::OneChoice:
      return Control::OneChoice;
    case survey::QuestionKind::SeveralChoices:
      return Control::SeveralChoices;
    case survey::QuestionKind::FreeText:
    case survey::QuestionKind::None:
      break;
  }
  return Control::OneLine;
}

std::vector<FormQuestion> QuestionsOf(const survey::Survey& survey) {
  std::vector<FormQuestion> questions;
  // Stops at the first undefined question: with 1, 2 and 4 defined, the form holds 1 and 2.
  for (int number = 1; number <= survey::kQuestions && survey.questions[number].defined(); ++number) {
    const survey::Question& question = survey.questions[number];
    FormQuestion form{number, ControlOf(question.kind), question.text, {}};
    if (!question.isFreeText()) {
      // The definition's choices run without gaps: an empty line ends them.
      for (int choice = 1; choice <= survey::kChoices && !question.choice(choice).empty(); ++choice)
        form.choices.push_back(question.choice(choice));
    }
    questions.push_back(std::move(form));
  }
  return questions;
}

}  // namespace

AnswerForm::AnswerForm(const survey::Survey& survey, std::string computer, AnswerSender& sender)
    : survey_(survey), questions_(QuestionsOf(survey)), sender_(sender) {
  answers_.computer = std::move(computer);
}

const FormQuestion& AnswerForm::question(int number) const {
  for (const FormQuestion& question : questions_) {
    if (question.number == number) return question;
  }
  throw std::out_of_range("no such question on the form");
}

void AnswerForm::pick(int number, int choice, bool picked) {
  const FormQuestion& asked = question(number);
  // With three choices, 0 and 4 both throw here, before the answers are indexed.
  if (asked.control == Control::OneLine || choice < 1 || choice > static_cast<int>(asked.choices.size()))
    throw std::out_of_range("no such choice on the form");
  answering::QuestionAnswer& answer = answers_.question(number);
  // Clearing comes before the set, so going from choice 2 to 3 leaves 3 alone. Dropping a choice
  // skips the clearing: unpicking 2 after that keeps 3.
  if (asked.control == Control::OneChoice && picked) answer.picked.fill(false);
  answer.pick(choice) = picked;
}

void AnswerForm::setText(int number, std::string utf8) {
  if (question(number).control != Control::OneLine) throw std::out_of_range("no text on this question");
  answers_.question(number).text = std::move(utf8);
}

void AnswerForm::setName(std::string utf8) { answers_.name = std::move(utf8); }

// The computer's name does not count: it is set at construction and would make an untouched form
// look filled in.
bool AnswerForm::anythingGiven() const {
  if (!answers_.name.empty()) return true;
  return std::any_of(answers_.questions.begin(), answers_.questions.end(), [](const answering::QuestionAnswer& a) {
    return !a.text.empty() || std::find(a.picked.begin(), a.picked.end(), true) != a.picked.end();
  });
}

SendOutcome AnswerForm::send() {
  if (!anythingGiven()) return {SendOutcome::Kind::NothingGiven, {}, {}, {}};
  base::Bytes fileName;
  // RefusedAnswers is itself an AppError, so its handler must stand first; otherwise the outcome
  // would lose the field it names.
  try {
    fileName = sender_.send(answers_);
  } catch (const answering::RefusedAnswers& refused) {
    // Told in UTF-8, where the character the file cannot hold shows as itself.
    return {SendOutcome::Kind::Refused, {}, answering::RefusalMessage(refused.refusal()), refused.refusal()};
  } catch (const base::AppError& failure) {
    return {SendOutcome::Kind::Refused, {}, base::Utf8FromCp932(base::ErrorBoxText(failure.message())), {}};
  }
  clear();
  return {SendOutcome::Kind::Sent, std::move(fileName), {}, {}};
}

void AnswerForm::clear() {
  // Set aside first, because the fresh Answers would wipe it.
  std::string computer = std::move(answers_.computer);
  answers_ = answering::Answers{};
  answers_.computer = std::move(computer);
}

}  // namespace answer_form
