#pragma once
// Where a form's answers go when the pupil sends them: the answer writer into the survey's data folder in
// the program, a fake in the tests.
#include "answering/answers.h"
#include "base/bytes.h"

namespace answer_form {

class AnswerSender {
 public:
  virtual ~AnswerSender() = default;
  // Writes one respondent's answers and returns the new file's name. Raises answering::RefusedAnswers when
  // the writer's check refuses them, another base::AppError (its message for the user) when they cannot be
  // written; nothing is written then.
  virtual base::Bytes send(const answering::Answers& answers) = 0;
};

}  // namespace answer_form
