/*
 * Lays out the results columns of small surveys twice, from the question definition and from the
 * summary figures, and expects the same list both times. A case holds its questions once; TableOf
 * and SummaryOf turn them into the two inputs, and Laid turns either result into tuples that
 * compare with the expected columns.
 */
#include "tally/results_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/question_kind.h"
#include "tally/respondent_rows.h"

namespace {

struct Defined {
  int number;
  const char* kind;  // "R", "C", "T" or "" for none
  std::string wording;
  // Index j holds choice j + 1. An empty text keeps its place, so the choices after it keep their
  // numbers.
  std::vector<std::string> choices;
};

// question, choice, wording, header, answer
using Expected = std::tuple<int, int, std::string, std::string, bool>;

struct ColumnsCase {
  const char* name;
  std::vector<Defined> questions;
  std::vector<Expected> columns;
};

survey::QuestionTable TableOf(const std::vector<Defined>& defined) {
  survey::QuestionTable table;
  for (const Defined& d : defined) {
    survey::Question& question = table[d.number];
    question.kind = testing_support::KindOfLetter(d.kind);
    question.text = d.wording;
    for (std::size_t j = 0; j < d.choices.size(); ++j) question.choices[j] = d.choices[j];
  }
  return table;
}

// The summary the tally makes of the definition: every choice with a text is a row, and a counted choice
// without one (row 4 here, where there is room) is a row too.
tally::ResultFigures SummaryOf(const std::vector<Defined>& defined) {
  tally::ResultFigures summary;
  for (const Defined& d : defined) {
    if (testing_support::KindOfLetter(d.kind) == survey::QuestionKind::None) continue;
    tally::QuestionFigures& question = summary.questions.emplace_back();
    question.number = d.number;
    question.kind = testing_support::KindOfLetter(d.kind);
    question.wording = d.wording;
    // Free-text figures carry no rows, so their one column has to come from the question itself.
    if (question.kind == survey::QuestionKind::FreeText) continue;
    for (std::size_t j = 0; j < d.choices.size(); ++j) {
      const int row = static_cast<int>(j) + 1;
      if (!d.choices[j].empty()) {
        question.rows.push_back({row, d.choices[j], 1, 10});
      } else if (row == 4) {
        // With {"a", "", "c", "", "e"} this adds a row 4 for which the definition has no column;
        // the layout must pass over it to give 1, 3 and 5 from both inputs.
        question.rows.push_back({row, {}, 2, 20});
      }
    }
  }
  return summary;
}

std::vector<Expected> Laid(const std::vector<tally::ResultsColumn>& columns) {
  std::vector<Expected> laid;
  for (const tally::ResultsColumn& column : columns) {
    // The tuple leaves the cell out, so its number is held to question and choice here.
    EXPECT_EQ(column.cell, tally::RespondentCell(column.question, column.choice));
    laid.emplace_back(column.question, column.choice, column.wording, column.header, column.answer);
  }
  return laid;
}

// A group's wording stands in its first column only. Choice 1 therefore has a column even when its
// text is empty, while a later empty choice has none.
const std::vector<ColumnsCase> kCases = {
    {"NoQuestions", {}, {}},
    {"OneChoiceGroup", {{1, "R", "Q1", {"yes", "no"}}}, {{1, 1, "Q1", "yes", false}, {1, 2, "", "no", false}}},
    {"FreeTextHasOneAnswerColumn", {{1, "T", "Why", {}}}, {{1, 1, "Why", "", true}}},
    {"EmptyChoiceOneKeepsItsColumn",
     {{1, "C", "Q1", {"", "b", "c"}}},
     {{1, 1, "Q1", "", false}, {1, 2, "", "b", false}, {1, 3, "", "c", false}}},
    {"EmptyFurtherChoiceHasNoColumn",
     {{1, "R", "Q1", {"a", "", "c", "", "e"}}},
     {{1, 1, "Q1", "a", false}, {1, 3, "", "c", false}, {1, 5, "", "e", false}}},
    {"QuestionWithoutWordingHasNone", {{1, "R", "", {"a", "b"}}, {2, "T", "Free", {}}}, {{2, 1, "Free", "", true}}},
    {"GroupsInNumberOrder",
     {{1, "T", "First", {}}, {2, "C", "Second", {"x", "y"}}, {10, "R", "Tenth", {"z"}}},
     {{1, 1, "First", "", true}, {2, 1, "Second", "x", false}, {2, 2, "", "y", false}, {10, 1, "Tenth", "z", false}}},
};

class ResultsColumnsTest : public ::testing::TestWithParam<ColumnsCase> {};

// The results file and the respondents sheet lay out the same columns, from the definition or from the
// summary made of it.
TEST_P(ResultsColumnsTest, FromDefinitionAndFromSummary) {
  const ColumnsCase& c = GetParam();
  EXPECT_EQ(Laid(tally::ResultsColumns(TableOf(c.questions))), c.columns);
  EXPECT_EQ(Laid(tally::ResultsColumns(SummaryOf(c.questions))), c.columns);
}

// GoogleTest takes only unique names of letters and digits here, which binds the names in kCases.
INSTANTIATE_TEST_SUITE_P(Rule, ResultsColumnsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
