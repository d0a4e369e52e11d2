#include "answering/answer_check.h"

#include <algorithm>
#include <string_view>

#include "answering/question_values.h"
#include "base/cp932.h"
#include "base/utf8.h"

namespace answering {

namespace {

// Breaks or cuts a line of the file, or is a line break of Unicode's own.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// The first character of `text` the file cannot carry on one line of CP932.
std::optional<AnswerRefusal> CheckText(std::string_view text, AnswerField field, int question, bool mayOpenSection) {
  AnswerRefusal refusal;
  refusal.field = field;
  refusal.question = question;
  // The reader takes a line beginning with "[Q" for a section wherever it looks for one: the name's line
  // and every answer line. The computer name's line is never looked at.
  if (!mayOpenSection && text.starts_with("[Q")) {
    refusal.reason = RefusalReason::kSectionStart;
    return refusal;
  }
  const base::Cp932Encoded encoded = base::Cp932FromUtf8(text);
  const std::size_t checked = encoded.ok() ? text.size() : encoded.refusedAt;
  std::size_t position = 1;
  std::size_t at = 0;
  for (; at < checked; at = base::NextUtf8Boundary(text, at), ++position) {
    const base::Utf8Decoded decoded = base::DecodeUtf8(text, at);
    if (decoded.valid() && IsControl(decoded.value)) break;
  }
  if (at < checked) {
    refusal.character = base::DecodeUtf8(text, at).value;
  } else if (!encoded.ok()) {
    refusal.character = *encoded.refused;
  } else {
    return std::nullopt;
  }
  refusal.reason = IsControl(refusal.character) ? RefusalReason::kControl : RefusalReason::kNotCp932;
  refusal.at = at;
  refusal.position = position;
  return refusal;
}

std::optional<AnswerRefusal> Refused(int question, RefusalReason reason) {
  AnswerRefusal refusal;
  refusal.field = AnswerField::kQuestion;
  refusal.question = question;
  refusal.reason = reason;
  return refusal;
}

std::optional<AnswerRefusal> CheckQuestion(const survey::Question& question, const QuestionAnswer& answer, int number) {
  const int values = question.isFreeText() ? 0 : ValueLines(question);
  const bool pickNotAsked = std::any_of(answer.picked.begin() + values, answer.picked.end(), [](bool p) { return p; });
  if (pickNotAsked || (!question.isFreeText() && !answer.text.empty())) {
    return Refused(number, RefusalReason::kNotAsked);
  }
  if (question.isFreeText()) return CheckText(answer.text, AnswerField::kQuestion, number, false);
  if (question.kind == survey::QuestionKind::OneChoice &&
      std::count(answer.picked.begin(), answer.picked.end(), true) > 1) {
    return Refused(number, RefusalReason::kTwoPicks);
  }
  return std::nullopt;
}

}  // namespace

std::optional<AnswerRefusal> CheckAnswers(const survey::Survey& survey, const Answers& answers) {
  if (auto refused = CheckText(answers.computer, AnswerField::kComputer, 0, true)) return refused;
  if (auto refused = CheckText(answers.name, AnswerField::kName, 0, false)) return refused;
  for (int number = 1; number <= survey::kQuestions; ++number) {
    if (auto refused = CheckQuestion(survey.questions[number], answers.question(number), number)) return refused;
  }
  return std::nullopt;
}

}  // namespace answering
