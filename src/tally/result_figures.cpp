#include "tally/result_figures.h"

#include <algorithm>

#include "base/numbered.h"
#include "tally/answer_key.h"
#include "tally/figures.h"
#include "tally/running_totals.h"

namespace tally {

namespace {

// A panel's figures: a row's count is its total as of the question's last complete choice section, where
// that is at least 1. Totals of a question no answer file had a section for are 0.
PanelFigures FiguresOf(RunningTotals& run, int question, std::size_t respondents) {
  const QuestionOutcome& outcome = run.outcome(question);
  PanelFigures panel;
  panel.counted = outcome.counted;
  for (int row = 1; row <= survey::kChoices; ++row) {
    const std::int64_t total = base::Numbered(outcome.totals, row);
    const bool shows = ShowsCount(total);
    const std::int64_t count = shows ? total : 0;
    base::Numbered(panel.rows, row) = {count, ShareTenths(count, respondents), shows};
  }
  panel.answers = run.answers(question);
  return panel;
}

// The rows a choice question's panel shows: each row has its choice text, and its count where it shows one;
// a row with neither shows nothing.
std::vector<ChoiceRow> ChoiceRows(const survey::Question& question, const PanelFigures& panel) {
  std::vector<ChoiceRow> rows;
  for (int row = 1; row <= survey::kChoices; ++row) {
    const RowFigures& figures = base::Numbered(panel.rows, row);
    const base::Bytes& text = question.choice(row);
    if (text.empty() && !figures.shows) continue;
    rows.push_back({row, text, figures.count, figures.shareTenths});
  }
  return rows;
}

// The respondents who picked at least one of the question's choices.
std::int64_t Answered(const ChoicePicks& picks, int question) {
  std::int64_t answered = 0;
  for (const RespondentPicks& respondent : picks) answered += respondent.of(question) != 0 ? 1 : 0;
  return answered;
}

}  // namespace

const QuestionFigures* FindQuestion(const ResultFigures& summary, int number) {
  for (const QuestionFigures& question : summary.questions) {
    if (question.number == number) return &question;
  }
  return nullptr;
}

bool IsChoiceQuestion(const QuestionFigures& question) {
  return question.kind != survey::QuestionKind::None && question.kind != survey::QuestionKind::FreeText;
}

bool IsChoiceQuestion(const ResultFigures& summary, int number) {
  const QuestionFigures* question = FindQuestion(summary, number);
  return question != nullptr && IsChoiceQuestion(*question);
}

void SetFreeTextAnswers(QuestionFigures& question, const base::TextList& answers, std::size_t respondents) {
  question.answers = answers;
  question.counted = CountedAnswers(answers);
  std::int64_t answered = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) answered += IsBlankAnswer(answers[i]) ? 0 : 1;
  question.answered = answered;
  // More answers than respondents only where a file gave a question twice: none is left unanswered then.
  question.unanswered = std::max<std::int64_t>(0, static_cast<std::int64_t>(respondents) - answered);
  question.unansweredShareTenths = ShareTenths(question.unanswered, respondents);
}

ResultFigures SummarizeTally(const survey::Survey& survey, RunningTotals& run, std::size_t respondents) {
  ResultFigures summary{survey.title, survey.description, respondents, {}, {}, {}};
  const ChoicePicks& picks = run.picks();
  summary.picks = std::make_shared<const ChoicePicks>(
      picks.begin(), picks.begin() + static_cast<std::ptrdiff_t>(std::min(respondents, picks.size())));
  for (int q = 1; q <= survey::kQuestions; ++q) base::Numbered(summary.panels, q) = FiguresOf(run, q, respondents);
  for (int q = 1; q <= survey::kQuestions; ++q) {
    const survey::Question& question = survey.questions[q];
    if (!question.defined()) continue;
    const PanelFigures& panel = base::Numbered(summary.panels, q);
    QuestionFigures& shown = summary.questions.emplace_back();
    shown.number = q;
    shown.kind = question.kind;
    shown.wording = question.text;
    // The outputs give a question its answer list or its rows, by the kind the definition gives, whatever
    // the answer files' sections said.
    if (question.isFreeText()) {
      SetFreeTextAnswers(shown, panel.answers, respondents);
    } else {
      shown.rows = ChoiceRows(question, panel);
      shown.answered = Answered(*summary.picks, q);
      shown.unanswered = static_cast<std::int64_t>(respondents) - shown.answered;
      shown.unansweredShareTenths = ShareTenths(shown.unanswered, respondents);
    }
  }
  return summary;
}

}  // namespace tally
