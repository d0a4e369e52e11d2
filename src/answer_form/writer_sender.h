#pragma once
// The sender of the program: each pupil's answers written by the answer writer as a new answer file into the
// survey's data folder.
#include "answer_form/answer_sender.h"
#include "survey/survey.h"
#include "survey/survey_folder.h"

namespace answer_form {

class WriterSender : public AnswerSender {
 public:
  WriterSender(survey::SurveyFolder folder, survey::Survey survey)
      : folder_(std::move(folder)), survey_(std::move(survey)) {}
  base::Bytes send(const answering::Answers& answers) override;

 private:
  survey::SurveyFolder folder_;
  survey::Survey survey_;
};

}  // namespace answer_form
