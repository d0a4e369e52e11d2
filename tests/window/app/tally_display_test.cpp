/*
 * Checks how tallied numbers reach the window: first the text that stands for a bar, then whole
 * panels after a run. The second test writes the edge-case answer files, clicks the tally button
 * and separately summarizes the same folder. It rebuilds each panel's visible rows as strings and
 * compares them with the summary's, so the window and the summary must agree.
 */
#include "window/app/tally_display.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/edge_survey.h"
#include "support/folder_summary.h"
#include "support/form_fixture.h"
#include "support/sjis.h"
#include "tally/figures.h"

namespace {

using testing_support::kEdgeFiles;
using testing_support::kEdgeSurvey;

TEST(TallyDisplay, BarIsOneSpacePerUnitUpToTheCap) {
  EXPECT_EQ(window::BarText(-3), "");
  EXPECT_EQ(window::BarText(0), "");
  EXPECT_EQ(window::BarText(1), " ");
  EXPECT_EQ(window::BarText(42), std::string(42, ' '));
  EXPECT_EQ(window::BarText(200), std::string(200, ' '));
  EXPECT_EQ(window::BarText(201), std::string(window::kMaxBarCells, ' '));
  // Only the size is compared; a bar of one space per unit could never be allocated for this
  // count.
  EXPECT_EQ(window::BarText(std::numeric_limits<std::int64_t>::max()).size(), window::kMaxBarCells);
}

// The window's panels show what the tally's summary holds, row for row, whatever kind of section fed them.
TEST(TallyDisplay, PanelsShowTheRowsAndAnswersOfTheTallysSummary) {
  testing_support::FormFixture fixture;
  window::TForm1& form = fixture.start(testing_support::Sjis(kEdgeSurvey));
  for (std::size_t i = 0; i < kEdgeFiles.size(); ++i) {
    fixture.folder.write("data/" + std::to_string(i) + ".ans", testing_support::Sjis(kEdgeFiles[i]));
  }
  form.Button1->click();
  ASSERT_TRUE(fixture.dialogs.errors.empty());
  const tally::ResultFigures summary = testing_support::SummarizeFolder(fixture.folder.path());

  // Stops here on a wrong count, since the loop below would pass without checking anything if the
  // summary were empty.
  ASSERT_EQ(summary.questions.size(), 6u);
  for (const tally::QuestionFigures& question : summary.questions) {
    SCOPED_TRACE("question " + std::to_string(question.number));
    const window::QuestionPanel& panel = form.panel(question.number);
    // The panel shows either its answer list or its rows.
    EXPECT_EQ(panel.answers->items(), question.answers.toVector());
    if (panel.answers->visible()) {
      EXPECT_TRUE(question.rows.empty());
      continue;
    }
    std::vector<std::string> shown;
    for (int row = 1; row <= survey::kChoices; ++row) {
      const std::string& text = panel.choiceOf(row).text();
      // Visibility alone is not enough, because a count label can be visible with an empty text.
      const bool counted = panel.countOf(row).visible() && !panel.countOf(row).text().empty();
      // A row is skipped only when it has neither text nor count, so a count without a choice text
      // still gets compared.
      if (text.empty() && !counted) continue;
      // A choice whose count is not shown stands for zero: row 3 with a text but a hidden count
      // becomes "3", the text and CountText(0).
      const std::string count = counted ? panel.countOf(row).text() : tally::CountText(0);
      shown.push_back(std::to_string(row) + " " + testing_support::Utf8FromSjis(text) + " " +
                      testing_support::Utf8FromSjis(count));
    }
    std::vector<std::string> summarized;
    for (const tally::ChoiceRow& row : question.rows) {
      summarized.push_back(std::to_string(row.row) + " " + testing_support::Utf8FromSjis(row.text) + " " +
                           testing_support::Utf8FromSjis(tally::CountText(row.count)));
    }
    EXPECT_EQ(summarized, shown);
  }
}

}  // namespace
