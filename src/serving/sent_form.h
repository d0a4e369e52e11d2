#pragma once
// The served form's fields as one respondent's answers (the field names are those of survey_server.h).
#include <optional>
#include <string>
#include <vector>

#include "answering/answers.h"
#include "serving/form_decoding.h"
#include "survey/survey.h"

namespace serving {

struct SentForm {
  std::string token;
  answering::Answers answers;  // the computer name left empty: the server gives the browser's name
};

// Nothing when the fields are not the form's: a question the survey lacks, a pick that is no choice number
// 1 to 5, a text for a choice question, a text, token, name or pick sent twice. What the writer refuses (two
// picks of a one-choice question, a pick of a choice the question lacks, a character CP932 has no code for)
// is left to it, which names the problem. Fields of other names are left aside.
std::optional<SentForm> ReadSentForm(const survey::Survey& survey, const std::vector<FormField>& fields);

}  // namespace serving
