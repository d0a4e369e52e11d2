#include "tally/tally_summary.h"

#include <algorithm>

#include "base/numbered.h"
#include "tally/figures.h"

namespace tally {

namespace {

// The rows a choice question's panel shows: each row has its choice text, and its count where the total is
// at least 1; a row with neither shows nothing. Totals of a question no answer file had a section for are 0.
std::vector<ChoiceRowSummary> ChoiceRows(const survey::Question& question, const QuestionOutcome& outcome,
                                         std::size_t respondents) {
  std::vector<ChoiceRowSummary> rows;
  for (int row = 1; row <= survey::kChoices; ++row) {
    const std::int64_t count = std::max<std::int64_t>(base::Numbered(outcome.totals, row), 0);
    const base::Bytes& text = question.choice(row);
    if (text.empty() && count == 0) continue;
    rows.push_back({row, text, count, ShareTenths(count, respondents)});
  }
  return rows;
}

}  // namespace

TallySummary SummarizeTally(const survey::Survey& survey, TallyRun& run, std::size_t respondents) {
  TallySummary summary{survey.title, survey.description, respondents, {}};
  for (int q = 1; q <= survey::kQuestions; ++q) {
    const survey::Question& question = survey.questions[q];
    if (!question.defined()) continue;
    QuestionSummary& shown = summary.questions.emplace_back();
    shown.number = q;
    shown.kind = question.kind;
    shown.wording = question.text;
    // A panel shows its answer list or its rows, by the kind the definition gives, whatever the answer
    // files' sections said.
    if (question.isFreeText()) {
      shown.answers = run.answers(q);
    } else {
      shown.rows = ChoiceRows(question, run.outcome(q), respondents);
    }
  }
  return summary;
}

}  // namespace tally
