/*
 * Lays out the table's columns from question definitions; a summary is first turned back into such
 * definitions, so both overloads follow the same rules.
 */
#include "tally/results_columns.h"

#include "tally/respondent_rows.h"

namespace tally {

std::vector<ResultsColumn> ResultsColumns(const survey::QuestionTable& questions) {
  std::vector<ResultsColumn> columns;
  for (int q = 1; q <= survey::kQuestions; ++q) {
    const survey::Question& question = questions[q];
    if (question.text.empty()) continue;
    columns.push_back({q, 1, RespondentCell(q, 1), question.text, question.choice(1), question.isFreeText()});
    // A choice without a text is skipped and the later ones keep their cells: question 2 with
    // texts for choices 1 and 3 gets cells 10 and 12.
    for (int j = 2; j <= survey::kChoices; ++j) {
      if (!question.choice(j).empty())
        columns.push_back({q, j, RespondentCell(q, j), {}, question.choice(j), question.isFreeText()});
    }
  }
  return columns;
}

std::vector<ResultsColumn> ResultsColumns(const ResultFigures& summary) {
  // A summary keeps every choice with a text among its rows, so the definition's columns follow from them.
  survey::QuestionTable questions;
  for (const QuestionFigures& shown : summary.questions) {
    if (shown.number < 1 || shown.number > survey::kQuestions) continue;
    survey::Question& question = questions[shown.number];
    question.kind = shown.kind;
    question.text = shown.wording;
    for (const ChoiceRow& row : shown.rows) {
      // Rows count from 1, choices from 0. A row kept only for its count has an empty text, so
      // beyond choice 1 it adds no column.
      if (row.row >= 1 && row.row <= survey::kChoices) question.choices[row.row - 1] = row.text;
    }
  }
  return ResultsColumns(questions);
}

}  // namespace tally
