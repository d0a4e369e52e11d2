#include "window/app/tally_display.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/folder_summary.h"
#include "support/form_fixture.h"
#include "support/sjis.h"
#include "tally/figures.h"

namespace {

TEST(TallyDisplay, BarIsOneSpacePerUnitUpToTheCap) {
  EXPECT_EQ(window::BarText(-3), "");
  EXPECT_EQ(window::BarText(0), "");
  EXPECT_EQ(window::BarText(1), " ");
  EXPECT_EQ(window::BarText(42), std::string(42, ' '));
  EXPECT_EQ(window::BarText(200), std::string(200, ' '));
  EXPECT_EQ(window::BarText(201), std::string(window::kMaxBarCells, ' '));
  EXPECT_EQ(window::BarText(std::numeric_limits<std::int64_t>::max()).size(), window::kMaxBarCells);
}

// Question 1 one choice of three, whose files also give values for rows 4 and 5; 2 free text; 3 several
// choices of two, where a total of 1 - 1 shows nothing; 4 a choice question that no file has a section for;
// 5 free text that files answer with a choice section; 6 a choice question with no choices.
constexpr const char* kEdgeSurvey =
    "題名\n説明\n\n[R]味は？\nよい\nふつう\nわるい\n\n[T]ひとこと\n[C]好きなものは？\nカレー\nうどん\n\n"
    "[R]量は？\n多い\n少ない\n\n[T]ご意見\n[C]\n\n";
const std::vector<std::string> kEdgeFiles = {
    "PC1\n甲\n[Q1R]\n1\n0\n0\n0\n1\n[Q2T]\nおかわり\n[Q3C]\n1\n1\n[Q4R]\n[Q5C]\n1\n[END]\n",
    "PC2\n乙\n[Q1R]\n0\n2\n0\n0\n0\n[Q2T]\n\n[Q3C]\n-1\n1\n[Q4R]\n[Q5C]\n1\n[END]\n",
    "PC3\n丙\n[Q1R]\n0\n1\n0\n0\n0\n[Q2T]\nおかわり\n[Q3C]\n0\n0\n[END]\n",
};

// The window's panels show what the tally's summary holds, row for row, whatever kind of section fed them.
TEST(TallyDisplay, PanelsShowTheRowsAndAnswersOfTheTallysSummary) {
  testing_support::FormFixture fixture;
  window::TForm1& form = fixture.start(testing_support::Sjis(kEdgeSurvey));
  for (std::size_t i = 0; i < kEdgeFiles.size(); ++i) {
    fixture.folder.write("data/" + std::to_string(i) + ".ans", testing_support::Sjis(kEdgeFiles[i]));
  }
  form.Button1->click();
  ASSERT_TRUE(fixture.dialogs.errors.empty());
  const tally::TallySummary summary = testing_support::SummarizeFolder(fixture.folder.path());

  ASSERT_EQ(summary.questions.size(), 6u);
  for (const tally::QuestionSummary& question : summary.questions) {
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
      const bool counted = panel.countOf(row).visible() && !panel.countOf(row).text().empty();
      if (text.empty() && !counted) continue;
      const std::string count = counted ? panel.countOf(row).text() : tally::CountText(0);
      shown.push_back(std::to_string(row) + " " + testing_support::Utf8FromSjis(text) + " " +
                      testing_support::Utf8FromSjis(count));
    }
    std::vector<std::string> summarized;
    for (const tally::ChoiceRowSummary& row : question.rows) {
      summarized.push_back(std::to_string(row.row) + " " + testing_support::Utf8FromSjis(row.text) + " " +
                           testing_support::Utf8FromSjis(tally::CountText(row.count)));
    }
    EXPECT_EQ(summarized, shown);
  }
}

}  // namespace
