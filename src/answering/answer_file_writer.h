#pragma once
// The one writer of answer files, for every way of answering (the answering window, the form on the school
// network). The file appears whole under its final name or not at all: it is written into a hidden
// temporary file that no tally lists, flushed to the disk, then moved to its name without ever replacing a
// file there. Safe to call from several threads at once.
#include "answering/answer_refusal.h"
#include "answering/answers.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "survey/survey.h"
#include "survey/survey_folder.h"

namespace answering {

// Answers that CheckAnswers refused; the message is the refusal's sentence in CP932.
class RefusedAnswers : public base::AppError {
 public:
  explicit RefusedAnswers(AnswerRefusal refusal);
  const AnswerRefusal& refusal() const { return refusal_; }

 private:
  AnswerRefusal refusal_;
};

// Writes the answers as a new answer file into the folder's data folder and returns the file's name. The
// name is the program's own (ASCII, from the time and a random part, never from the answers), matches
// "*.ans", and sorts after the names written before it. Raises RefusedAnswers when the answers cannot be
// written; base::FileError when the disk fails, or when there is no data folder (it is never made here:
// a survey without one is not the one meant), naming it.
base::Bytes WriteAnswerFile(const survey::SurveyFolder& folder, const survey::Survey& survey, const Answers& answers);

// Replaces the answer file `name` that WriteAnswerFile made with the respondent's corrected answers, at
// once: the new contents go to a hidden temporary file that no tally lists, and are renamed over it, so that
// a tally reads the old answer or the new one, never a part. Raises RefusedAnswers as WriteAnswerFile does
// (the file then stays as it was); base::FileError when the disk fails, and FileNotFound when `name` is no
// name the writer gives or no such file is there any more (a file the teacher removed is not brought back).
void ReplaceAnswerFile(const survey::SurveyFolder& folder, const survey::Survey& survey, const Answers& answers,
                       const base::Bytes& name);

}  // namespace answering
