/*
 * Holds figures built straight from values against figures tallied from the same answers in a
 * folder, and checks a total made of two folders. Both results are flattened by one function into
 * lines of text, so that a single vector comparison covers questions, panels and picks, and a
 * failure prints the lines that differ. A figure that is not flattened there is not compared,
 * which matters when a field is added to the result types.
 */
#include "support/document_of_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/numbered.h"
#include "support/folder_summary.h"
#include "support/lunch_survey.h"
#include "support/sjis.h"

namespace {

using testing_support::Sjis;

// Everything an output reads of a summary, readable, one line per figure.
std::vector<std::string> Figures(const tally::ResultFigures& summary) {
  // These three lines carry no label and are told apart by their place at the front.
  std::vector<std::string> lines = {summary.title, summary.description, std::to_string(summary.respondents)};
  for (const tally::QuestionFigures& question : summary.questions) {
    const std::string q = "Q" + std::to_string(question.number) + " ";
    lines.push_back(q + std::string(survey::KindLetter(question.kind)) + " " + question.wording + " " +
                    std::to_string(question.answered) + " " + std::to_string(question.unanswered) + " " +
                    std::to_string(question.unansweredShareTenths));
    for (const tally::ChoiceRow& row : question.rows) {
      lines.push_back(q + std::to_string(row.row) + " " + row.text + " " + std::to_string(row.count) + " " +
                      std::to_string(row.shareTenths));
    }
    for (const std::string& answer : question.answers.toVector()) lines.push_back(q + "answer " + answer);
    for (const tally::AnswerCount& entry : question.counted.entries()) {
      lines.push_back(q + "counted " + std::string(entry.text) + " " + std::to_string(entry.count));
    }
  }
  // Goes by the highest question number, not by the questions defined, so that a panel without a
  // question is compared too.
  for (int q = 1; q <= survey::kQuestions; ++q) {
    const tally::PanelFigures& panel = base::Numbered(summary.panels, q);
    std::string line = "panel " + std::to_string(q) + (panel.counted ? " counted" : "");
    for (const tally::RowFigures& row : panel.rows) {
      // A row counted once among two respondents reads "1/500", with "+" after it if it shows and
      // "-" if not.
      line += " " + std::to_string(row.count) + "/" + std::to_string(row.shareTenths) + (row.shows ? "+" : "-");
    }
    for (const std::string& answer : panel.answers.toVector()) line += " " + answer;
    lines.push_back(line);
  }
  // One line per respondent, in order: two results with equal counts still differ if the picks
  // belong to other respondents.
  for (const tally::RespondentPicks& respondent : *summary.picks) {
    std::string line = "picks";
    for (int q = 1; q <= survey::kQuestions; ++q) line += " " + std::to_string(respondent.of(q));
    lines.push_back(line);
  }
  return lines;
}

// The values give what the same answer files give when tallied from a folder, so that an output's test on
// values tests what the program would show.
TEST(DocumentOfValues, GivesTheFiguresTheSameAnswerFilesGive) {
  // `files` and `respondents` state the same answers twice, in the same order, so a change to one
  // needs the same change to the other.
  const struct {
    const char* name;
    std::vector<std::string> files;
    std::vector<testing_support::RespondentValues> respondents;
  } cases[] = {
      {"none", {}, {}},
      {"five with gaps", testing_support::FiveLunchAnswersWithGaps(), testing_support::FiveLunchRespondentsWithGaps()},
      {"one of each pick",
       {testing_support::LunchAnswers(3, "", "11"), testing_support::LunchAnswers(4, "　", "01")},
       {testing_support::LunchRespondent(3, "", "11"), testing_support::LunchRespondent(4, "　", "01")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const tally::ResultDocument document =
        testing_support::DocumentOfValues(testing_support::LunchSurveyValues(), c.respondents);
    EXPECT_EQ(Figures(document.figures),
              Figures(testing_support::SummarizeAnswers(testing_support::LunchSurvey(), c.files)));
    EXPECT_EQ(document.talliedAt, testing_support::kValuesTalliedAt);
    EXPECT_FALSE(document.isTotal());
  }
}

TEST(DocumentOfValues, TotalIsOfTheFoldersInTheOrderGiven) {
  const tally::ResultDocument total = testing_support::TotalOfValues(
      {{"一組", testing_support::DocumentOfValues(testing_support::LunchSurveyValues(),
                                                  {testing_support::LunchRespondent(1, "はい")})},
       {"二組", testing_support::DocumentOfValues(testing_support::LunchSurveyValues(),
                                                  testing_support::FiveLunchRespondentsWithGaps())}});
  ASSERT_TRUE(total.isTotal());
  EXPECT_EQ(total.folders, (std::vector<std::string>{"一組", "二組"}));
  EXPECT_EQ(total.figures.respondents, 6u);
  ASSERT_EQ(total.folderTallies.size(), 2u);
  // Index 1 is the second folder given; its five respondents and the first folder's one make the
  // six above.
  EXPECT_EQ(total.folderTallies[1].figures.respondents, 5u);
  // Question 1's first choice: once in the first folder, once in the second.
  EXPECT_EQ(total.figures.questions[0].rows[0].count, 2);
  // The title is compared in Shift_JIS, the folder names above as the plain literals they were
  // given as.
  EXPECT_EQ(total.figures.title, Sjis("給食アンケート"));
}

}  // namespace
