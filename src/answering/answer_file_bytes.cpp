/*
 * Checks the answers as a whole, then builds the file in memory line by line, so a refusal leaves
 * no partial bytes.
 */
#include "answering/answer_file_bytes.h"

#include <string>

#include "answering/answer_check.h"
#include "answering/answer_file_writer.h"
#include "answering/question_values.h"
#include "base/cp932.h"

namespace answering {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendLine(base::Bytes& out, std::string_view line) {
  out.append(line);
  out.append(kLineEnd);
}

}  // namespace

base::Bytes AnswerFileBytes(const survey::Survey& survey, const Answers& answers) {
  if (auto refused = CheckAnswers(survey, answers)) throw RefusedAnswers(*refused);
  base::Bytes out;
  AppendLine(out, base::Cp932FromUtf8(answers.computer).bytes);
  AppendLine(out, base::Cp932FromUtf8(answers.name).bytes);
  for (int number = 1; number <= survey::kQuestions; ++number) {
    const survey::Question& question = survey.questions[number];
    // Undefined questions are left out without renumbering: with only 1 and 3 defined, the
    // sections are Q1 and Q3.
    if (!question.defined()) continue;
    const QuestionAnswer& answer = answers.question(number);
    AppendLine(out, "[Q" + std::to_string(number) + std::string(survey::KindLetter(question.kind)) + "]");
    if (question.isFreeText()) {
      AppendLine(out, base::Cp932FromUtf8(answer.text).bytes);
      continue;
    }
    // A choice without wording still gets its line: with choices 1 and 3 worded and 3 picked, the
    // lines are 0, 0, 1.
    for (int choice = 1; choice <= ValueLines(question); ++choice) AppendLine(out, answer.pick(choice) ? "1" : "0");
  }
  AppendLine(out, "[END]");
  return out;
}

}  // namespace answering
