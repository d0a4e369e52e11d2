#pragma once
// A finished tally as a plain value: for every question the survey defines, in order, what the window shows
// of it, with each count's share of the respondents. The report and a script's output are made from it, not
// from the controls. Texts stay CP932 bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/text_list.h"
#include "survey/survey.h"
#include "tally/tally_run.h"

namespace tally {

struct ChoiceRowSummary {
  int row = 0;                   // 1 to 5
  base::Bytes text;              // the choice's wording; empty on a row beyond the question's choices
  std::int64_t count = 0;        // the count the row shows; 0 where it shows none (a total below 1)
  std::int64_t shareTenths = 0;  // the count's share of the respondents (see ShareTenths in tally/figures.h)
};

struct QuestionSummary {
  int number = 0;  // 1 to 10
  survey::QuestionKind kind = survey::QuestionKind::None;
  base::Bytes wording;
  // A choice question's rows as its panel shows them: those with a choice text or a count, in row order.
  std::vector<ChoiceRowSummary> rows;
  // A free-text question's answers that are not empty, in file order, repeated ones as often as given.
  base::TextList answers;
};

struct TallySummary {
  base::Bytes title;
  base::Bytes description;
  std::size_t respondents = 0;             // the answer files tallied
  std::vector<QuestionSummary> questions;  // the defined questions, by number
};

// The summary of a run that went through all of its `respondents` answer files. The answers share the run's
// respondent rows rather than copying them, and keep them after the rows are cleared.
TallySummary SummarizeTally(const survey::Survey& survey, TallyRun& run, std::size_t respondents);

}  // namespace tally
