#pragma once
// The check every way of answering makes before it writes: whether the answers can be carried by an answer
// file of the survey exactly as given.
#include <optional>

#include "answering/answer_refusal.h"
#include "answering/answers.h"
#include "survey/survey.h"

namespace answering {

// The first thing that cannot be written (fields in file order: the computer name, the name, questions 1
// to 10; within a text its first offending character), or nothing when the answers can be written.
// Spaces are kept as typed, and an empty name or answer is no refusal: whether a respondent must give a
// name is the answering window's business.
std::optional<AnswerRefusal> CheckAnswers(const survey::Survey& survey, const Answers& answers);

}  // namespace answering
