// One choice question against another, several choices on both sides, with respondents who answered one of
// them only.
#include "tally/cross_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/document_of_values.h"
#include "support/sjis.h"
#include "tally/figures.h"

namespace {

using testing_support::Utf8FromSjis;

// "row text respondents: column count share, ..." per row, 無回答 as "-".
std::vector<std::string> Lines(const tally::CrossTable& table) {
  std::vector<std::string> lines;
  for (const tally::CrossRow& row : table.rows) {
    std::string line = (row.row == tally::kUnansweredLine ? "-" : Utf8FromSjis(row.text)) + " " +
                       std::to_string(row.respondents) + ":";
    for (const tally::CrossCell& cell : row.cells) {
      line.append(" ")
          .append(cell.column == tally::kUnansweredLine ? std::string("-") : Utf8FromSjis(cell.text))
          .append(" ")
          .append(std::to_string(cell.count))
          .append(" ")
          .append(tally::SharePercent(cell.shareTenths));
    }
    lines.push_back(line);
  }
  return lines;
}

// Question 1 several of three choices, 2 several of two, 3 free text, 4 one of two.
testing_support::SurveyValues Survey() {
  using survey::QuestionKind;
  return {"題名",
          "説明",
          {{QuestionKind::SeveralChoices, "好きなもの", {"カレー", "うどん", "パン"}},
           {QuestionKind::SeveralChoices, "ほしいもの", {"大盛り", "デザート"}},
           {QuestionKind::FreeText, "ひとこと"},
           {QuestionKind::OneChoice, "また食べたい", {"はい", "いいえ"}}}};
}

// The third picked nothing of question 1 (did not answer it), the fourth has no section for question 2.
tally::ResultFigures Tallied() {
  return testing_support::DocumentOfValues(Survey(), {{{{1, {1, 1, 0}}, {2, {1, 0}}, {4, {1, 0}}}, {{3, "おいしい"}}},
                                                      {{{1, {0, 1, 0}}, {2, {1, 1}}}},
                                                      {{{1, {0, 0, 0}}, {2, {0, 1}}}},
                                                      {{{1, {0, 0, 1}}}}})
      .figures;
}

TEST(CrossTable, CountsEveryPairOfPickedChoicesAndTheUnanswered) {
  const tally::ResultFigures summary = Tallied();
  const tally::CrossTable table = tally::CrossTabulate(summary, 1, 2);
  EXPECT_EQ(table.rowQuestion, 1);
  EXPECT_EQ(table.columnQuestion, 2);
  EXPECT_EQ(Lines(table), (std::vector<std::string>{
                              "カレー 1: 大盛り 1 100.0 デザート 0 0.0 - 0 0.0",
                              "うどん 2: 大盛り 2 100.0 デザート 1 50.0 - 0 0.0",
                              "パン 1: 大盛り 0 0.0 デザート 0 0.0 - 1 100.0",
                              "- 1: 大盛り 0 0.0 デザート 1 100.0 - 0 0.0",
                          }));
}

TEST(CrossTable, ReadsTheOtherWayRound) {
  const tally::ResultFigures summary = Tallied();
  EXPECT_EQ(Lines(tally::CrossTabulate(summary, 2, 1)),
            (std::vector<std::string>{
                "大盛り 2: カレー 1 50.0 うどん 2 100.0 パン 0 0.0 - 0 0.0",
                "デザート 2: カレー 0 0.0 うどん 1 50.0 パン 0 0.0 - 1 50.0",
                "- 1: カレー 0 0.0 うどん 0 0.0 パン 1 100.0 - 0 0.0",
            }));
}

TEST(CrossTable, ChoiceQuestionsAreTheDefinedOnesWithChoices) {
  const tally::ResultFigures summary = Tallied();
  EXPECT_TRUE(tally::IsChoiceQuestion(summary, 1));
  EXPECT_TRUE(tally::IsChoiceQuestion(summary, 4));
  EXPECT_FALSE(tally::IsChoiceQuestion(summary, 3));  // free text
  EXPECT_FALSE(tally::IsChoiceQuestion(summary, 5));  // not defined
  EXPECT_FALSE(tally::IsChoiceQuestion(summary, 0));
}

// A choice the files count that the survey gives no text (question 4's third) is a line of its own, so that
// every line's respondents are its row's count, the unanswered line's the question's unanswered.
TEST(CrossTable, HasEveryRowThatItsQuestionShows) {
  const tally::ResultFigures summary =
      testing_support::DocumentOfValues(Survey(), {{{{1, {1, 0, 0}}, {2, {1, 0}}, {4, {0, 0, 1}}}, {{3, ""}}},
                                                   {{{1, {0, 1, 0}}, {2, {0, 1}}, {4, {1, 0}}}, {{3, ""}}},
                                                   {{{1, {0, 0, 0}}}}})
          .figures;
  const tally::CrossTable table = tally::CrossTabulate(summary, 4, 1);
  EXPECT_EQ(Lines(table), (std::vector<std::string>{
                              "はい 1: カレー 0 0.0 うどん 1 100.0 パン 0 0.0 - 0 0.0",
                              "いいえ 0: カレー 0 0.0 うどん 0 0.0 パン 0 0.0 - 0 0.0",
                              " 1: カレー 1 100.0 うどん 0 0.0 パン 0 0.0 - 0 0.0",
                              "- 1: カレー 0 0.0 うどん 0 0.0 パン 0 0.0 - 1 100.0",
                          }));
  const tally::QuestionFigures& question = *tally::FindQuestion(summary, 4);
  ASSERT_EQ(table.rows.size(), question.rows.size() + 1);
  for (std::size_t r = 0; r < question.rows.size(); ++r) {
    EXPECT_EQ(table.rows[r].row, question.rows[r].row);
    EXPECT_EQ(table.rows[r].respondents, question.rows[r].count) << "row " << question.rows[r].row;
  }
  EXPECT_EQ(table.rows.back().respondents, question.unanswered);
  // As columns the rows are the same lines.
  EXPECT_EQ(Lines(tally::CrossTabulate(summary, 1, 4)).front(), "カレー 1: はい 0 0.0 いいえ 0 0.0  1 100.0 - 0 0.0");
}

}  // namespace
