#pragma once
// The answering form's logic, without a window: the survey's questions in order, each answered by one choice,
// several choices or one line of text, the respondent's name and the computer's, all held as one
// respondent's answers. Sending hands them to the sender and clears the form for the next pupil; a form on
// which nothing was given is not sent, and a refusal keeps everything as typed.
#include <optional>
#include <string>
#include <vector>

#include "answer_form/answer_sender.h"
#include "answering/answer_refusal.h"
#include "answering/answers.h"
#include "base/bytes.h"
#include "survey/survey.h"

namespace answer_form {

// How a question is answered on the form.
enum class Control { OneChoice, SeveralChoices, OneLine };

struct FormQuestion {
  int number;  // the survey's question number, 1 to 10
  Control control;
  base::Bytes wording;               // CP932, as the definition gives it
  std::vector<base::Bytes> choices;  // choice 1 first, CP932; none for a text
};

struct SendOutcome {
  enum class Kind { Sent, NothingGiven, Refused };
  Kind kind;
  base::Bytes fileName;  // Sent: the answer file written
  std::string message;   // Refused: why, UTF-8, for the user
  // Refused by the writer's check: the field and character it names; none when the disk failed.
  std::optional<answering::AnswerRefusal> refusal;
};

class AnswerForm {
 public:
  AnswerForm(const survey::Survey& survey, std::string computer, AnswerSender& sender);

  const survey::Survey& survey() const { return survey_; }
  const std::vector<FormQuestion>& questions() const { return questions_; }
  const std::string& computer() const { return answers_.computer; }
  const answering::Answers& answers() const { return answers_; }

  // A one-choice question takes its pick alone (picking another drops the first); a several-choices question
  // takes each choice on its own. `picked` false drops the choice.
  void pick(int question, int choice, bool picked = true);
  void setText(int question, std::string utf8);
  void setName(std::string utf8);

  // Whether anything at all was given: a name, a pick or a text.
  bool anythingGiven() const;
  SendOutcome send();
  // Empties every answer and the name; the computer's name stays.
  void clear();

 private:
  const FormQuestion& question(int number) const;

  survey::Survey survey_;
  std::vector<FormQuestion> questions_;
  answering::Answers answers_;
  AnswerSender& sender_;
};

}  // namespace answer_form
