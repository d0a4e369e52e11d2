#pragma once
// The answer file of one respondent, byte for byte, as the tally reads it: CP932 with CRLF line ends; line
// 1 the computer name, line 2 the name, then for every question of the survey in order its section line
// "[Q<n>R]", "[Q<n>C]" or "[Q<n>T]", a choice question's value lines ("1" picked, "0" not) up to its last
// choice, a free-text question's one answer line (empty when none), and last "[END]".
#include "answering/answers.h"
#include "base/bytes.h"
#include "survey/survey.h"

namespace answering {

// Precondition: CheckAnswers(survey, answers) found nothing; raises RefusedAnswers otherwise.
base::Bytes AnswerFileBytes(const survey::Survey& survey, const Answers& answers);

}  // namespace answering
