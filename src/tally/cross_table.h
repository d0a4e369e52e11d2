#pragma once
// One choice question read against another: for each choice of the row question (and its respondents who
// did not answer it), how many of the respondents who picked it picked each choice of the column question
// (or did not answer that). A respondent who picked several choices counts in each pair of them.
#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "tally/result_figures.h"

namespace tally {

// Row or column 0: the respondents who did not answer the question ("無回答").
inline constexpr int kUnansweredLine = 0;

struct CrossCell {
  int column = kUnansweredLine;  // a choice 1 to 5 of the column question, or kUnansweredLine
  base::Bytes text;              // the choice's wording; empty for kUnansweredLine and a row without one
  std::int64_t count = 0;
  std::int64_t shareTenths = 0;  // of the row's respondents (see ShareTenths in tally/figures.h)
};

struct CrossRow {
  int row = kUnansweredLine;  // a choice 1 to 5 of the row question, or kUnansweredLine
  base::Bytes text;           // the choice's wording; empty for kUnansweredLine and a row without one
  std::int64_t respondents = 0;
  std::vector<CrossCell> cells;  // the column question's choices in order, then its unanswered column
};

struct CrossTable {
  int rowQuestion = 0;
  int columnQuestion = 0;
  std::vector<CrossRow> rows;  // the row question's choices in order, then its unanswered row
};

// The table of two choice questions of the summary (see IsChoiceQuestion; the caller checks): the lines are
// the questions' rows, as their panels show them.
CrossTable CrossTabulate(const ResultFigures& summary, int rowQuestion, int columnQuestion);

}  // namespace tally
