#pragma once
// Test helper: tallies made from plain values, no answer files, for the workbook's tests.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tally/result_document.h"
#include "tally/tally_summary.h"
#include "workbook/workbook.h"

namespace workbook_testing {

inline const std::chrono::system_clock::time_point kTalliedAt = std::chrono::sys_days{std::chrono::January / 4 / 2027};

// A free-text question of `respondents` (as many as the answers where none are given).
inline tally::QuestionSummary FreeText(int number, std::string wording, const std::vector<std::string>& answers,
                                       std::size_t respondents = 0) {
  tally::QuestionSummary question;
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
inline tally::QuestionSummary TwoChoices(int number, std::int64_t first, std::int64_t respondents) {
  const auto share = [&](std::int64_t count) { return respondents == 0 ? 0 : count * 1000 / respondents; };
  tally::QuestionSummary question;
  question.number = number;
  question.kind = survey::QuestionKind::OneChoice;
  question.wording = std::string("Q").append(std::to_string(number));
  question.rows = {{1, "yes", first, share(first)}, {2, "no", respondents - first, share(respondents - first)}};
  question.answered = respondents;
  return question;
}

// A total of `folderCount` folders: folder f (from 1) is named "f<f>" and has f % 3 respondents, who all
// picked "yes" of question 1 and wrote "ok" for question 2. No respondent rows.
class PlainTotal {
 public:
  explicit PlainTotal(std::size_t folderCount) : summaries_(folderCount) {
    for (std::size_t f = 1; f <= folderCount; ++f) {
      const auto respondents = static_cast<std::int64_t>(f % 3);
      tally::TallySummary& summary = summaries_[f - 1];
      summary.title = "wide";
      summary.respondents = static_cast<std::size_t>(respondents);
      summary.questions.push_back(TwoChoices(1, respondents, respondents));
      summary.questions.push_back(FreeText(2, "free", std::vector<std::string>(f % 3, "ok")));
      names_.push_back(std::string("f").append(std::to_string(f)));
    }
    std::vector<tally::ResultDocument> tallies;
    for (const tally::TallySummary& summary : summaries_) {
      tallies.push_back({summary, kTalliedAt});
      rows_.push_back(&noRows_);
    }
    total_ = tally::TotalDocument(std::move(tallies), names_);
  }
  PlainTotal(const PlainTotal&) = delete;
  PlainTotal& operator=(const PlainTotal&) = delete;

  base::Bytes workbook() const { return workbook::WorkbookBytes(total_, rows_); }

 private:
  std::vector<tally::TallySummary> summaries_;
  std::vector<std::string> names_;
  tally::ResultDocument total_;
  tally::RespondentRows noRows_;
  std::vector<const tally::RespondentRows*> rows_;
};

}  // namespace workbook_testing
