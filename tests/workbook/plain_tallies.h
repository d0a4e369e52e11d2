#pragma once
// Test helper: tallies made from plain values, no answer files, for the workbook's tests. The summaries
// filled by hand (FreeText, TwoChoices) are for a tally of a size that plain values per respondent would not
// hold in a test's memory.
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/document_of_values.h"
#include "tally/respondent_rows.h"
#include "tally/result_document.h"
#include "tally/result_figures.h"
#include "workbook/workbook.h"

namespace workbook_testing {

inline const std::chrono::system_clock::time_point kTalliedAt = std::chrono::sys_days{std::chrono::January / 4 / 2027};

// A free-text question of `respondents` (as many as the answers where none are given).
inline tally::QuestionFigures FreeText(int number, std::string wording, const std::vector<std::string>& answers,
                                       std::size_t respondents = 0) {
  tally::QuestionFigures question;
  question.number = number;
  question.kind = survey::QuestionKind::FreeText;
  question.wording = std::move(wording);
  base::TextList list;
  for (const std::string& answer : answers) list.push_back(answer);
  tally::SetFreeTextAnswers(question, list, respondents == 0 ? answers.size() : respondents);
  return question;
}

// One choice question "Q<number>" of two choices, "yes" and "no": `first` of `respondents` picked "yes", the
// others "no".
inline tally::QuestionFigures TwoChoices(int number, std::int64_t first, std::int64_t respondents) {
  const auto share = [&](std::int64_t count) { return respondents == 0 ? 0 : count * 1000 / respondents; };
  tally::QuestionFigures question;
  question.number = number;
  question.kind = survey::QuestionKind::OneChoice;
  question.wording = std::string("Q").append(std::to_string(number));
  question.rows = {{1, "yes", first, share(first)}, {2, "no", respondents - first, share(respondents - first)}};
  question.answered = respondents;
  return question;
}

// A total of `folderCount` folders, made from plain values: folder f (from 1) is named "f<f>" and has f % 3
// respondents, who all picked "yes" of question 1 ("Q1": "yes", "no") and wrote "ok" for question 2
// ("free"). No respondent rows.
class PlainTotal {
 public:
  explicit PlainTotal(std::size_t folderCount) {
    using survey::QuestionKind;
    const testing_support::SurveyValues survey{
        "wide", "", {{QuestionKind::OneChoice, "Q1", {"yes", "no"}}, {QuestionKind::FreeText, "free"}}};
    testing_support::RespondentValues respondent;
    respondent.choices[1] = {1, 0};
    respondent.answers[2] = "ok";
    std::vector<std::pair<std::string, tally::ResultDocument>> folders;
    for (std::size_t f = 1; f <= folderCount; ++f) {
      folders.emplace_back(std::string("f").append(std::to_string(f)),
                           testing_support::DocumentOfValues(
                               survey, std::vector<testing_support::RespondentValues>(f % 3, respondent), kTalliedAt));
      rows_.push_back(&noRows_);
    }
    total_ = testing_support::TotalOfValues(std::move(folders));
  }
  PlainTotal(const PlainTotal&) = delete;
  PlainTotal& operator=(const PlainTotal&) = delete;

  base::Bytes workbook() const { return workbook::WorkbookBytes(total_, rows_); }

 private:
  tally::ResultDocument total_;
  tally::RespondentRows noRows_;
  std::vector<const tally::RespondentRows*> rows_;
};

}  // namespace workbook_testing
