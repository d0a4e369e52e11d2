#pragma once
// Test helper: a result document made from plain values, no answer files on disk: a survey's title,
// questions with their kinds, wordings and choices, and each respondent's picks and answers, tallied by the
// tally's own run and summing-up, so that an output's test starts from the figures the tally would give.
// Texts are readable UTF-8 and become CP932 bytes, as the files would give them.
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "survey/survey.h"
#include "tally/result_document.h"

namespace testing_support {

inline const std::chrono::system_clock::time_point kValuesTalliedAt =
    std::chrono::sys_days{std::chrono::January / 4 / 2027};

struct QuestionValues {
  survey::QuestionKind kind = survey::QuestionKind::None;
  std::string wording;
  std::vector<std::string> choices = {};  // choice 1 first, at most five
};

// The questions are numbered 1, 2, ... in the order given.
struct SurveyValues {
  std::string title;
  std::string description = {};
  std::vector<QuestionValues> questions = {};
};

// One respondent's answer file: a section for each question it names, in question order. A choice
// section's values are its choices' values from choice 1 on (1 picked, 0 not; any whole number is summed);
// a free-text section's is its one answer, empty or blank as the file may give it.
struct RespondentValues {
  std::map<int, std::vector<int>> choices = {};
  std::map<int, std::string> answers = {};
  std::string computerName = "PC";
  std::string name = "名前";
};

// The survey of the values, as the definition would give it.
survey::Survey SurveyOf(const SurveyValues& values);

// The folder's document of the survey over the respondents, in the order given.
tally::ResultDocument DocumentOfValues(const SurveyValues& survey, const std::vector<RespondentValues>& respondents,
                                       std::chrono::system_clock::time_point talliedAt = kValuesTalliedAt);

// The same with every text given as the CP932 bytes an answer file or the definition holds, taken as they
// are: for bytes that no UTF-8 text becomes (a pair CP932 leaves unassigned, a lone lead byte).
tally::ResultDocument DocumentOfCp932Values(const SurveyValues& survey,
                                            const std::vector<RespondentValues>& respondents,
                                            std::chrono::system_clock::time_point talliedAt = kValuesTalliedAt);

// The total of the folders' documents, named as the user sees them (UTF-8), in order.
tally::ResultDocument TotalOfValues(std::vector<std::pair<std::string, tally::ResultDocument>> folders);

}  // namespace testing_support
