// The summary of a finished tally: the rows and answers the window shows, each count's share of the
// respondents, and only the questions the survey defines.
#include "tally/result_figures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numbered.h"
#include "support/edge_survey.h"
#include "support/folder_summary.h"
#include "support/lunch_survey.h"
#include "support/sjis.h"
#include "tally/figures.h"

namespace {

using testing_support::kEdgeFiles;
using testing_support::kEdgeSurvey;
using testing_support::Sjis;
using testing_support::SummarizeAnswers;
using testing_support::Utf8FromSjis;

// Readable: "row text count share" per row, e.g. "1 とてもおいしい 3 37.5".
std::vector<std::string> Rows(const tally::QuestionFigures& question) {
  std::vector<std::string> rows;
  for (const tally::ChoiceRow& row : question.rows) {
    rows.push_back(std::to_string(row.row) + " " + Utf8FromSjis(row.text) + " " + std::to_string(row.count) + " " +
                   tally::SharePercent(row.shareTenths));
  }
  return rows;
}

std::vector<std::string> Answers(const tally::QuestionFigures& question) {
  std::vector<std::string> answers;
  for (const std::string& answer : question.answers.toVector()) answers.push_back(Utf8FromSjis(answer));
  return answers;
}

TEST(ResultFigures, ShowsRowsWithATextOrACountAndAnswersByTheDefinedKind) {
  std::vector<std::string> files;
  for (const std::string& file : kEdgeFiles) files.push_back(Sjis(file));
  const tally::ResultFigures summary = SummarizeAnswers(Sjis(kEdgeSurvey), files);
  ASSERT_EQ(summary.questions.size(), 6u);
  EXPECT_EQ(Rows(summary.questions[0]),
            (std::vector<std::string>{"1 よい 1 33.3", "2 ふつう 3 100.0", "3 わるい 0 0.0", "5  1 33.3"}));
  EXPECT_EQ(Rows(summary.questions[2]), (std::vector<std::string>{"1 カレー 0 0.0", "2 うどん 2 66.7"}));
  EXPECT_EQ(Rows(summary.questions[3]), (std::vector<std::string>{"1 多い 0 0.0", "2 少ない 0 0.0"}));
  EXPECT_EQ(Answers(summary.questions[4]), std::vector<std::string>{});
  EXPECT_EQ(Rows(summary.questions[5]), std::vector<std::string>{});
}

TEST(ResultFigures, NamesTheSurveyAndEachDefinedQuestion) {
  const tally::ResultFigures summary = SummarizeAnswers(Sjis(kEdgeSurvey), {});
  EXPECT_EQ(Utf8FromSjis(summary.title), "題名");
  EXPECT_EQ(Utf8FromSjis(summary.description), "説明");
  std::vector<std::string> questions;
  for (const tally::QuestionFigures& question : summary.questions) {
    questions.push_back(std::to_string(question.number) + std::string(survey::KindLetter(question.kind)) +
                        Utf8FromSjis(question.wording));
  }
  EXPECT_EQ(questions,
            (std::vector<std::string>{"1R味は？", "2Tひとこと", "3C好きなものは？", "4R量は？", "5Tご意見", "6C"}));
}

TEST(ResultFigures, SharesAreOfTheRespondentsAndMayAddUpBeyondAHundred) {
  std::vector<std::string> files;
  for (int i = 0; i < 8; ++i) {
    files.push_back(testing_support::LunchAnswers(i < 3 ? 1 : 2, "", i < 5 ? "10" : "11"));
  }
  const tally::ResultFigures summary = SummarizeAnswers(testing_support::LunchSurvey(), files);
  EXPECT_EQ(summary.respondents, 8u);
  EXPECT_EQ(Rows(summary.questions[0]), (std::vector<std::string>{"1 とてもおいしい 3 37.5", "2 おいしい 5 62.5",
                                                                  "3 ふつう 0 0.0", "4 おいしくない 0 0.0"}));
  // Several choices: 100 % + 37.5 %.
  EXPECT_EQ(Rows(summary.questions[2]), (std::vector<std::string>{"1 カレー 8 100.0", "2 うどん 3 37.5"}));
}

TEST(ResultFigures, WithoutRespondentsEveryChoiceHasNoCountAndNoShare) {
  const tally::ResultFigures summary = SummarizeAnswers(testing_support::LunchSurvey(), {});
  EXPECT_EQ(summary.respondents, 0u);
  EXPECT_EQ(Rows(summary.questions[0]), (std::vector<std::string>{"1 とてもおいしい 0 0.0", "2 おいしい 0 0.0",
                                                                  "3 ふつう 0 0.0", "4 おいしくない 0 0.0"}));
  EXPECT_TRUE(summary.questions[1].answers.empty());
}

TEST(ResultFigures, FreeTextAnswersInFileOrderWithoutTheEmptyOnes) {
  std::vector<std::string> files;
  for (const char* answer : {"つぎはカレー", "", "おかわり", "つぎはカレー", " "}) {
    files.push_back(testing_support::LunchAnswers(1, answer));
  }
  const tally::ResultFigures summary = SummarizeAnswers(testing_support::LunchSurvey(), files);
  EXPECT_EQ(Answers(summary.questions[1]), (std::vector<std::string>{"つぎはカレー", "おかわり", "つぎはカレー", " "}));
}

// Who answered a choice question: a choice section with a value that is not zero. Missing sections, all-zero
// ones and a free-text section in a choice question's place leave the respondent unanswered.
TEST(ResultFigures, CountsTheAnsweredAndUnansweredOfEveryChoiceQuestion) {
  const std::vector<std::string> files = {
      kEdgeFiles[0], kEdgeFiles[1], kEdgeFiles[2],
      "PC4\n丁\n[Q1T]\nよい\n[END]\n",  // a free-text section in question 1's place, then no more sections
  };
  const tally::ResultFigures summary = SummarizeAnswers(Sjis(kEdgeSurvey), files);
  struct Expected {
    int number;
    std::int64_t answered, unanswered, unansweredShareTenths;
  };
  for (const Expected& expected :
       {Expected{1, 3, 1, 250}, Expected{3, 2, 2, 500}, Expected{4, 0, 4, 1000}, Expected{6, 0, 4, 1000}}) {
    SCOPED_TRACE("question " + std::to_string(expected.number));
    const tally::QuestionFigures* question = tally::FindQuestion(summary, expected.number);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->answered, expected.answered);
    EXPECT_EQ(question->unanswered, expected.unanswered);
    EXPECT_EQ(question->unansweredShareTenths, expected.unansweredShareTenths);
  }
  // Rows' shares stay shares of all respondents: question 1's rows of 1 + 3 + 0 make 25 % + 75 %.
  EXPECT_EQ(Rows(summary.questions[0]),
            (std::vector<std::string>{"1 よい 1 25.0", "2 ふつう 3 75.0", "3 わるい 0 0.0", "5  1 25.0"}));
}

// A free-text question's respondent answered it with an answer that is not blank: an empty line, spaces and
// ideographic spaces leave it unanswered, and are no counted entry.
TEST(ResultFigures, CountsTheAnsweredAndUnansweredOfEveryFreeTextQuestion) {
  std::vector<std::string> files;
  for (const char* answer : {"つぎはカレー", "", "おかわり", "　", " \t", "つぎはカレー　"}) {
    files.push_back(testing_support::LunchAnswers(1, answer));
  }
  const tally::ResultFigures summary = SummarizeAnswers(testing_support::LunchSurvey(), files);
  const tally::QuestionFigures& question = summary.questions[1];
  EXPECT_EQ(question.answered, 3);
  EXPECT_EQ(question.unanswered, 3);
  EXPECT_EQ(question.unansweredShareTenths, 500);
  std::vector<std::string> counted;
  for (const tally::AnswerCount& entry : question.counted.entries())
    counted.push_back(Utf8FromSjis(entry.text) + " " + std::to_string(entry.count));
  EXPECT_EQ(counted, (std::vector<std::string>{"つぎはカレー 2", "おかわり 1"}));
  // A copy shares the count, and the answers its entries view.
  const tally::QuestionFigures copy = question;
  EXPECT_EQ(&copy.counted.entries(), &question.counted.entries());

  // Question 5 is free text that the files answer with choice sections: no one answered it.
  const tally::ResultFigures edge = SummarizeAnswers(Sjis(kEdgeSurvey), kEdgeFiles);
  const tally::QuestionFigures* opinions = tally::FindQuestion(edge, 5);
  ASSERT_NE(opinions, nullptr);
  EXPECT_EQ(opinions->answered, 0);
  EXPECT_EQ(opinions->unanswered, 3);
  const tally::QuestionFigures* word = tally::FindQuestion(edge, 2);
  EXPECT_EQ(word->answered, 2);
  EXPECT_EQ(word->unanswered, 1);
}

}  // namespace

namespace {

// Whether a row shows is decided once, with its figures: a total of at least 1, whatever its text.
TEST(ResultFigures, EachRowTellsWhetherItShows) {
  const tally::ResultFigures summary = SummarizeAnswers(Sjis(kEdgeSurvey), kEdgeFiles);
  struct Expected {
    int question, row;
    bool shows;
  };
  for (const Expected& expected : {Expected{1, 1, true}, Expected{1, 3, false}, Expected{1, 5, true},
                                   Expected{3, 1, false}, Expected{3, 2, true}, Expected{4, 1, false}}) {
    SCOPED_TRACE("question " + std::to_string(expected.question) + " row " + std::to_string(expected.row));
    const tally::RowFigures& row = base::Numbered(base::Numbered(summary.panels, expected.question).rows, expected.row);
    EXPECT_EQ(row.shows, expected.shows);
    EXPECT_EQ(row.shows, row.count >= 1);
  }
}

}  // namespace
