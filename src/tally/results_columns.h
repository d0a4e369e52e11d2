#pragma once
// The columns of the results file's table, which the results file and the workbook's respondents sheet both
// lay out: for each question with a wording, in number order, one column for choice 1 (a free-text
// question's answer) and one for each further choice with a text.
#include <vector>

#include "base/bytes.h"
#include "survey/survey.h"
#include "tally/result_figures.h"

namespace tally {

struct ResultsColumn {
  int question = 0;     // 1 to 10
  int choice = 0;       // 1 to 5; 1 opens the question's group
  int cell = 0;         // the respondent cell it shows (RespondentCell)
  base::Bytes wording;  // the question's, on its group's first column only
  base::Bytes header;   // the choice's text; empty where the question gives none (a free-text answer)
  bool answer = false;  // a free-text question's answer rather than a choice's value
};

std::vector<ResultsColumn> ResultsColumns(const survey::QuestionTable& questions);
// The same of the questions a summary holds: their wordings and the texts of their rows.
std::vector<ResultsColumn> ResultsColumns(const ResultFigures& summary);

}  // namespace tally
