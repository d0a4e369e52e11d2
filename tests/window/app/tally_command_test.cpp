// アンケート集計 as the window runs it: the panels, the respondent table, the results file and the error box
// of a run, from answer files in a scratch folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error_texts.h"
#include "base/file_calls.h"
#include "base/file_replace.h"
#include "support/faulty_file_calls.h"
#include "support/form_fixture.h"
#include "support/sjis.h"
#include "tally/figure_texts.h"
#include "tally/results_file.h"
#include "tally/results_texts.h"
#include "window/app/form1.h"
#include "window/app/window_texts.h"

namespace {

using testing_support::FormFixture;

// Question 1 a choice question of three choices, question 2 free text, question 3 a choice question of two.
constexpr std::string_view kSurvey = "Title\nDescription\n\n[R]Q1\nA1\nA2\nA3\n\n[T]Q2\n[C]Q3\nC1\nC2\n";

std::string Summary(int files) { return base::Fill(tally::texts::kSummary, {std::to_string(files)}); }
std::string Count(long long n) { return base::Fill(tally::texts::kCount, {std::to_string(n)}); }

class TallyCommandTest : public ::testing::Test {
 protected:
  FormFixture fixture;
  window::TForm1* form = nullptr;

  void SetUp() override { form = &fixture.start(kSurvey); }

  void answer(const std::string& name, std::string_view contents) { fixture.folder.write("data/" + name, contents); }
  // Presses "アンケート集計"; the error box's text, or empty when the run ended normally.
  std::string tally() {
    fixture.dialogs.errors.clear();
    form->Button1->click();
    return fixture.dialogs.errors.empty() ? std::string() : fixture.dialogs.errors.back().message;
  }
  toolkit::Label& count(int q, int j) { return *form->panel(q).count[static_cast<std::size_t>(j - 1)]; }
  toolkit::Label& bar(int q, int j) { return *form->panel(q).bar[static_cast<std::size_t>(j - 1)]; }
  std::string cell(std::size_t row, int c) const { return std::string(fixture.state.RespondentTable.get(row, c)); }
  std::vector<std::string> answers(int q) { return form->panel(q).answers->items(); }
  bool resultsExist() const { return fixture.folder.exists(std::string(tally::kResultsFileName)); }
  std::string results() const { return fixture.folder.read(std::string(tally::kResultsFileName)); }

  // Shown with the given count and a bar of as many cells.
  void expectShown(int q, int j, long long n) {
    SCOPED_TRACE("question " + std::to_string(q) + " choice " + std::to_string(j));
    EXPECT_TRUE(count(q, j).visible());
    EXPECT_TRUE(bar(q, j).visible());
    EXPECT_EQ(count(q, j).text(), Count(n));
    EXPECT_EQ(bar(q, j).text(), std::string(static_cast<std::size_t>(n), ' '));
  }
  // Hidden, with empty texts so that nothing stale can reach the enlarged view.
  void expectHidden(int q, int j) {
    SCOPED_TRACE("question " + std::to_string(q) + " choice " + std::to_string(j));
    EXPECT_FALSE(count(q, j).visible());
    EXPECT_FALSE(bar(q, j).visible());
    EXPECT_EQ(count(q, j).text(), "");
    EXPECT_EQ(bar(q, j).text(), "");
  }
};

TEST_F(TallyCommandTest, CountsShowAsTextAndBarAndHideBelowOne) {
  answer("a.ans", "PC01\r\nN1\r\n[Q1R]\r\n0\r\n1\r\n0\r\n[Q2T]\r\nX\r\n[Q3C]\r\n1\r\n1\r\n[END]\r\n");
  answer("b.ans", "PC02\r\nN2\r\n[Q1R]\r\n0\r\n1\r\n0\r\n[Q2T]\r\nX\r\n[Q3C]\r\n-1\r\n 2\r\n[END]\r\n");
  ASSERT_EQ(tally(), "");

  EXPECT_EQ(form->LblSum->text(), Summary(2));
  expectHidden(1, 1);
  expectShown(1, 2, 2);
  expectHidden(1, 3);
  expectHidden(1, 4);
  expectHidden(3, 1);  // 1 + -1: shown after the first file, hidden and emptied after the second
  expectShown(3, 2, 3);
  EXPECT_EQ(answers(2), (std::vector<std::string>{"X", "X"}));
  // A panel without choice sections shows its count labels, empty, and no bars.
  EXPECT_TRUE(count(2, 1).visible());
  EXPECT_EQ(count(2, 1).text(), "");
  EXPECT_FALSE(bar(2, 1).visible());
  for (int q = 1; q <= 10; ++q) {
    for (toolkit::Label* choice : form->panel(q).choice) EXPECT_EQ(choice->bounds().width, 80);
  }
  EXPECT_EQ(std::filesystem::current_path(), fixture.folder.path());
  EXPECT_EQ(form->FileListBox1->selected(), 1);
}

TEST_F(TallyCommandTest, FillsTheRespondentTableAsTheFilesSay) {
  // The third section is free text although the survey's question 3 is a choice question.
  answer("a.ans", "PC01\nN1\n[Q1R]\n0\n1\n0\n1\n1\n[Q2T]\n\n[Q3T]\nwhy\n[END]\n");
  ASSERT_EQ(tally(), "");

  EXPECT_EQ(cell(0, 0), "PC01");
  EXPECT_EQ(cell(0, 1), "N1");
  EXPECT_EQ(cell(0, 5), "0");
  EXPECT_EQ(cell(0, 9), "1");
  EXPECT_EQ(cell(0, 10), "");
  EXPECT_EQ(cell(0, 15), "why");
  EXPECT_EQ(cell(0, 16), "");
  expectShown(1, 4, 1);  // values beyond the survey's three choices still count
  expectShown(1, 5, 1);
  EXPECT_TRUE(answers(2).empty());  // an empty answer adds nothing to the list
  EXPECT_EQ(answers(3), (std::vector<std::string>{"why"}));
  EXPECT_EQ(count(3, 1).text(), "");  // panel 3's counts untouched
}

TEST_F(TallyCommandTest, BadValueInTheThirdOfFiveFilesStopsTheRun) {
  fixture.folder.write(std::string(tally::kResultsFileName), "earlier");
  answer("1.ans", "PC1\nN1\n[Q1R]\n1\n0\n[Q2T]\nfirst\n[Q3C]\n1\n");
  answer("2.ans", "PC2\nN2\n[Q1R]\n1\n1\n[Q2T]\nsecond\n[Q3C]\n1\n");
  answer("3.ans", "PC3\nN3\n[Q1R]\n1\n0\n[Q2T]\nthird\n[Q3C]\n1\n1.5\n1\n");
  answer("4.ans", "PC4\nN4\n[Q1R]\n1\n");
  answer("5.ans", "PC5\nN5\n[Q1R]\n1\n");

  EXPECT_EQ(tally(), base::Fill(base::texts::kNotInteger, {"1.5"}) + ".");
  // The summary names the file that stopped the run rather than claim all five.
  EXPECT_EQ(form->LblSum->text(), base::Fill(window::texts::kStopped, {"3.ans"}));
  expectShown(1, 1, 3);  // file 3's first section was completed
  expectShown(1, 2, 1);
  expectShown(3, 1, 2);  // file 3's value 1 of question 3 was added but not shown
  EXPECT_EQ(answers(2), (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_EQ(cell(2, 15), "1");
  EXPECT_EQ(cell(2, 16), "1.5");  // the bad text is already in its cell
  EXPECT_EQ(cell(2, 17), "");
  EXPECT_EQ(fixture.state.RespondentTable.get(3, 0), "");
  EXPECT_EQ(results(), "earlier");
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(fixture.folder.path() / "data"));
}

TEST_F(TallyCommandTest, TheSummaryNamesTheFileThatStoppedTheRunAsTheWindowShowsIt) {
  using testing_support::Sjis;
  struct Case {
    std::string onDisk;
    std::string shown;
  };
  const Case cases[] = {
      {"3年B組-06.ans", Sjis("3年B組-06.ans")},          // UTF-8, as names on this system are
      {"PC-3A-06.ans", "PC-3A-06.ans"},                  // an everyday name, whole
      {Sjis("回答①-山田.ans"), Sjis("回答①-山田.ans")},  // CP932, as a zip made on Windows leaves them
      // Too long for the line before the buttons: the start and the extension stay around "…".
      {std::string(251, 'x') + ".ans", "xxxxxxxxxx" + Sjis("…") + "xxxxxx.ans"},  // 255 bytes, the most a name has
      {"令和６年度_保護者アンケート_第３回_山田太郎.ans", Sjis("令和６年度_保護者ア…回_山田太郎.ans")},
  };
  answer("1.ans", "PC1\nN1\n[Q1R]\n1\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.onDisk));
    answer(c.onDisk, "PC2\nN2\n[Q1R]\n1\n[Q3C]\nx\n");
    EXPECT_EQ(tally(), base::Fill(base::texts::kNotInteger, {"x"}) + ".");
    EXPECT_EQ(form->LblSum->text(), base::Fill(window::texts::kStopped, {c.shown}));
    expectShown(1, 1, 2);  // the panels show what was gathered up to the bad value
    std::filesystem::remove(fixture.folder.path() / "data" / c.onDisk);
  }
}

TEST_F(TallyCommandTest, BadValueTexts) {
  for (const char* bad : {"1 ", "", "0.5", "one", "3000000000"}) {
    SCOPED_TRACE(bad);
    answer("a.ans", std::string("PC\nN\n[Q1R]\n") + bad + "\n");
    EXPECT_EQ(tally(), base::Fill(base::texts::kNotInteger, {bad}) + ".");
    EXPECT_EQ(cell(0, 5), bad);
    EXPECT_FALSE(resultsExist());
  }
}

TEST_F(TallyCommandTest, ValueForms) {
  answer("a.ans", "PC\nN\n[Q1R]\n 1\n+2\n$A\n0x10\n-0\n");
  ASSERT_EQ(tally(), "");
  expectShown(1, 1, 1);
  expectShown(1, 2, 2);
  expectShown(1, 3, 10);
  expectShown(1, 4, 16);
  expectHidden(1, 5);
}

TEST_F(TallyCommandTest, ZeroFilesAfterARunShowsNothingStale) {
  answer("a.ans", "PC\nN\n[Q1R]\n1\n[Q2T]\nX\n");
  ASSERT_EQ(tally(), "");
  const std::string first = results();
  std::filesystem::remove(fixture.folder.path() / "data" / "a.ans");

  ASSERT_EQ(tally(), "");
  EXPECT_EQ(form->LblSum->text(), Summary(0));
  EXPECT_TRUE(answers(2).empty());
  for (int q = 1; q <= 10; ++q) {
    for (int j = 1; j <= 5; ++j) {
      EXPECT_TRUE(count(q, j).visible());
      EXPECT_EQ(count(q, j).text(), "");
      EXPECT_FALSE(bar(q, j).visible());
      EXPECT_EQ(bar(q, j).text(), "");
    }
  }
  // The results file of the run before stays: a run without answer files keeps it rather than lose its
  // answers (one without any results file before writes the header lines, see the results file's tests).
  EXPECT_EQ(results(), first);
}

TEST_F(TallyCommandTest, MissingDataFolder) {
  std::filesystem::remove_all(fixture.folder.path() / "data");
  const std::string summaryBefore = form->LblSum->text();
  count(1, 1).hide();
  form->panel(2).answers->add("old");

  EXPECT_EQ(tally(), std::string(base::texts::kErrorFileNotFound) + ".");
  EXPECT_EQ(form->LblSum->text(), summaryBefore);
  EXPECT_TRUE(count(1, 1).visible());
  EXPECT_TRUE(answers(2).empty());
  EXPECT_EQ(form->panel(1).choice[0]->bounds().width, 80);
  EXPECT_EQ(fixture.state.RespondentTable.rowCount(), 0u);
  EXPECT_FALSE(resultsExist());
}

TEST_F(TallyCommandTest, HugeCountsKeepTheTrueSumAndACappedBar) {
  answer("a.ans", "PC\nN\n[Q1R]\n2000000000\n50\n");
  answer("b.ans", "PC\nN\n[Q1R]\n2000000000\n");
  ASSERT_EQ(tally(), "");
  EXPECT_EQ(count(1, 1).text(), Count(4000000000LL));
  EXPECT_TRUE(bar(1, 1).visible());
  EXPECT_EQ(bar(1, 1).text(), std::string(200, ' '));
  expectShown(1, 2, 50);
}

TEST_F(TallyCommandTest, MoreThanAHundredFiles) {
  for (int i = 0; i < 150; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d.ans", i);
    answer(name, "PC" + std::to_string(i) + "\nN\n[Q1R]\n1\n");
  }
  ASSERT_EQ(tally(), "");
  EXPECT_EQ(form->LblSum->text(), Summary(150));
  expectShown(1, 1, 150);
  EXPECT_EQ(cell(149, 0), "PC149");
  const std::string file = results();
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 152);
  EXPECT_NE(file.find("\r\nPC149,N,1,,,,,,\r\n"), std::string::npos);
}

TEST_F(TallyCommandTest, ASecondRunNeverKeepsAnEarlierRespondentsCells) {
  answer("a.ans", "PC1\nN1\n[Q1R]\n1\n0\n0\n[Q2T]\nsecret\n[Q3C]\n1\n1\n");
  answer("b.ans", "PC2\nN2\n[Q1R]\n0\n1\n0\n");
  ASSERT_EQ(tally(), "");
  std::filesystem::remove(fixture.folder.path() / "data" / "b.ans");
  answer("a.ans", "PC3\nN3\n[Q1R]\n0\n0\n1\n");

  ASSERT_EQ(tally(), "");
  EXPECT_EQ(cell(0, 10), "");
  EXPECT_EQ(cell(0, 15), "");
  EXPECT_EQ(results(), std::string(tally::texts::kCsvQuestionHeader) + "Q1,,,Q2,Q3,,\r\n" +
                           std::string(tally::texts::kCsvChoiceHeader) + "A1,A2,A3,,C1,C2,\r\nPC3,N3,0,0,1,,,,\r\n");
}

TEST_F(TallyCommandTest, AResultsFileThatCannotBeWrittenKeepsThePreviousOne) {
  answer("a.ans", "PC\nN\n[Q1R]\n0\n1\n");
  struct Case {
    int openError, writeError;
    std::string message;
  };
  for (const Case& c : {Case{0, ENOSPC, std::string(base::texts::kErrorDiskFull) + "."},
                        Case{EACCES, 0, std::string(base::texts::kErrorAccessDenied) + "."}}) {
    fixture.folder.write(std::string(tally::kResultsFileName), "previous");
    testing_support::FaultyFileCalls calls;
    calls.openError = c.openError;
    if (c.writeError != 0) {
      calls.writeLimit = 0;
      calls.writeError = c.writeError;
    }
    base::ScopedFileCalls scoped(calls);

    EXPECT_EQ(tally(), c.message);
    EXPECT_EQ(results(), "previous");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fixture.folder.path()), {}), 2);  // data, results
    EXPECT_EQ(form->LblSum->text(), window::texts::kResultsUnsaved);
    expectShown(1, 2, 1);
    EXPECT_EQ(std::filesystem::current_path(), fixture.folder.path());
  }
  ASSERT_EQ(tally(), "");  // the next run writes it again
  EXPECT_EQ(results(), std::string(tally::texts::kCsvQuestionHeader) + "Q1,,,Q2,Q3,,\r\n" +
                           std::string(tally::texts::kCsvChoiceHeader) + "A1,A2,A3,,C1,C2,\r\nPC,N,0,1,,,,,\r\n");
}

TEST(TallyRunResults, WorkedExampleEndToEnd) {
  // Question 1 "R" with A1..A3, question 2 "T": the four lines of the results file.
  FormFixture other;
  window::TForm1& f = other.start("T\nD\n\n[R]Q1\nA1\nA2\nA3\n\n[T]Q2\n");
  other.folder.write("data/1.ans", "PC01\r\nN1\r\n[Q1R]\r\n0\r\n1\r\n0\r\n[Q2T]\r\nX\r\n[END]\r\n");
  other.folder.write("data/2.ans", "PC02\r\nN2\r\n[Q1R]\r\n1\r\n0\r\n0\r\n[Q2T]\r\n\r\n[END]\r\n");
  f.Button1->click();
  ASSERT_TRUE(other.dialogs.errors.empty());
  EXPECT_EQ(other.folder.read(std::string(tally::kResultsFileName)),
            std::string(tally::texts::kCsvQuestionHeader) + "Q1,,,Q2,\r\n" +
                std::string(tally::texts::kCsvChoiceHeader) + "A1,A2,A3,,\r\nPC01,N1,0,1,0,X,\r\nPC02,N2,1,0,0,,\r\n");
}

}  // namespace
