#pragma once
// The served pages as HTML: the survey's form, the page after sending, and the short page that tells why
// something was not taken. Plain HTML that works without JavaScript, lang="ja", mobile first, its style
// inline and nothing loaded from anywhere; every text put in goes through the one escaper.
#include <string>
#include <string_view>

#include "answering/answers.h"
#include "survey/survey.h"

namespace serving {

struct FormPageContent {
  std::string key;             // the access key: the pages' paths start with /KEY/
  std::string token;           // the form's one-time token
  answering::Answers answers;  // what the form shows filled in (the entries kept, the answer to correct)
  std::string problem;         // UTF-8: why the last sending was refused; empty when none
};

std::string FormPage(const survey::Survey& survey, const FormPageContent& content);

// After sending (and whenever a respondent who has answered comes back): the answer arrived, with
// 回答を直す and 次の人が回答する.
std::string ReceivedPage(const survey::Survey& survey, std::string_view key);

// A sending not taken: the sentence (UTF-8), and a way back to the form.
std::string NoticePage(std::string_view key, std::string_view sentence);

}  // namespace serving
