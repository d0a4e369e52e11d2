#pragma once
// One respondent's answers to a survey as a person gives them, in any way of answering (the answering window
// at the classroom PC, the form served on the school network): the texts as typed (UTF-8), the picks by
// question and choice number. The answer writer turns them into an answer file.
#include <array>
#include <string>

#include "base/numbered.h"
#include "survey/survey.h"

namespace answering {

struct QuestionAnswer {
  std::array<bool, survey::kChoices> picked{};  // a choice question's choices 1 to 5 (see base::Numbered)
  std::string text;                             // a free-text question's answer, UTF-8; empty when none

  bool& pick(int choice) { return base::Numbered(picked, choice); }
  bool pick(int choice) const { return base::Numbered(picked, choice); }
};

struct Answers {
  std::string computer;                                        // UTF-8: the name of the machine answered on
  std::string name;                                            // UTF-8: the respondent's name as typed
  std::array<QuestionAnswer, survey::kQuestions> questions{};  // by question number 1 to 10

  QuestionAnswer& question(int number) { return base::Numbered(questions, number); }
  const QuestionAnswer& question(int number) const { return base::Numbered(questions, number); }
};

}  // namespace answering
