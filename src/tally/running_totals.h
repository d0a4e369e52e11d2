#pragma once
// The bookkeeping of one tally run: the choice totals, the respondent cells and the free-text answers, fed
// by the walk of one answer file after another. It computes only; the window shows what it gathered.
#include <array>
#include <cstdint>
#include <vector>

#include "base/numbered.h"
#include "base/text_list.h"
#include "survey/survey.h"
#include "tally/answer_walk.h"
#include "tally/choice_picks.h"
#include "tally/respondent_rows.h"
#include "tally/result_figures.h"

namespace tally {

// A question's totals per choice, summed in 64 bits so that no number of files can wrap them.
using ChoiceTotals = std::array<std::int64_t, survey::kChoices>;

// What one question's panel is to show of the run.
struct QuestionOutcome {
  // Whether any answer file had a choice section for the question; only then its counts are shown.
  bool counted = false;
  // The totals as of the end of its last choice section: a run stopped inside a section shows the totals
  // before it.
  ChoiceTotals totals{};
  // The rows whose free-text answer is not empty, in file order: the answers stay in the rows alone.
  std::vector<std::size_t> answerRows;
};

class RunningTotals final : public AnswerVisitor {
 public:
  // Adds a row to `rows` for each answer file; the caller clears them first.
  explicit RunningTotals(RespondentRows& rows) : rows_(rows) {}

  // The next answer file fills the next row; a cell it does not supply stays empty.
  void startRow();

  void identity(std::string_view computerName, std::string_view name) override;
  // Stored before its conversion: a value that is no whole number stops the run with its cell written.
  void choiceValue(int question, int choice, std::string_view text) override;
  void choiceSectionEnd(int question) override;
  void freeTextAnswer(int question, std::string_view text) override;

  // Question 1 to 10.
  QuestionOutcome& outcome(int question) { return base::Numbered(outcomes_, question); }
  // The question's non-empty free-text answers in file order, for the window: they share the respondent
  // rows' copy, which the list keeps as long as it holds them.
  base::TextList answers(int question);
  // The choices each file picked, one entry per row started.
  const ChoicePicks& picks() const { return picks_; }

 private:
  ChoiceTotals& running(int question) { return base::Numbered(running_, question); }

  RespondentRows& rows_;
  std::array<ChoiceTotals, survey::kQuestions> running_{};
  std::array<QuestionOutcome, survey::kQuestions> outcomes_{};
  ChoicePicks picks_;
};

// The summary of a run that went through `respondents` answer files: all of them, or those before the one
// that stopped it. The answers share the run's respondent rows rather than copying them, and keep them after
// the rows are cleared.
ResultFigures SummarizeTally(const survey::Survey& survey, RunningTotals& run, std::size_t respondents);

}  // namespace tally
