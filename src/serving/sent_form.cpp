/*
 * Sorts the decoded fields of a sent form into a token and one respondent's answers, in a single
 * pass that gives up at the first field that does not fit. The survey's question decides whether a
 * value is kept as text or read as a choice number. Absent fields are no error here: their part of
 * the result keeps its default.
 */
#include "serving/sent_form.h"

#include <array>
#include <charconv>

namespace serving {

namespace {

// The number of a field "q1" to "q10"; 0 for any other name.
int QuestionOfField(const std::string& name) {
  // A leading zero is refused, so "q01" is no second name for question 1.
  if (name.size() < 2 || name.size() > 3 || name[0] != 'q' || name[1] == '0') return 0;
  int number = 0;
  const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
  if (error != std::errc() || end != name.data() + name.size() || number < 1 || number > survey::kQuestions) return 0;
  return number;
}

}  // namespace

std::optional<SentForm> ReadSentForm(const survey::Survey& survey, const std::vector<FormField>& fields) {
  SentForm form;
  bool token = false;
  bool name = false;
  // Indexed by question number, entry 0 unused. A flag is needed because an empty text already
  // sent looks the same as none.
  std::array<bool, survey::kQuestions + 1> texts{};
  for (const FormField& field : fields) {
    if (field.name == "token") {
      if (token) return std::nullopt;
      token = true;
      form.token = field.value;
      continue;
    }
    if (field.name == "name") {
      if (name) return std::nullopt;
      name = true;
      form.answers.name = field.value;
      continue;
    }
    const int number = QuestionOfField(field.name);
    if (number == 0) {
      if (!field.name.empty() && field.name[0] == 'q') return std::nullopt;
      continue;
    }
    const survey::Question& question = survey.questions[number];
    if (!question.defined()) return std::nullopt;
    answering::QuestionAnswer& answer = form.answers.question(number);
    if (question.isFreeText()) {
      if (texts[number]) return std::nullopt;
      texts[number] = true;
      answer.text = field.value;
      continue;
    }
    if (field.value.size() != 1 || field.value[0] < '1' || field.value[0] > '0' + survey::kChoices) {
      return std::nullopt;
    }
    const int choice = field.value[0] - '0';
    // No browser sends one box twice.
    if (answer.pick(choice)) return std::nullopt;
    answer.pick(choice) = true;
  }
  return form;
}

}  // namespace serving
