// A survey folder tallied without a window gives what the window's tally gives for that folder: the same
// results file byte for byte, the same counts and answers, the same error, the same notices.
#include "tally/folder_tally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/error_texts.h"
#include "base/errors.h"
#include "base/folder.h"
#include "robustness/program_in_folder.h"
#include "support/lunch_survey.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "survey/definition.h"
#include "tally/figures.h"
#include "tally/results_file.h"
#include "toolkit/application.h"

namespace {

namespace fs = std::filesystem;
using robustness::ProgramInFolder;
using testing_support::Sjis;

struct Answer {
  std::string name;
  std::string bytes;
};

// `survey` is only a view, so its text must outlive the case. Without `previousResults` the folder
// has no results file before the tally.
struct Case {
  const char* what;
  std::string_view survey;
  std::vector<Answer> answers;
  std::optional<std::string> previousResults;
};

survey::SurveyFolder SurveyFolderAt(const fs::path& start) {
  return survey::SurveyFolder(std::make_shared<const base::Folder>(start.string()));
}

// What the folder tally ended with: the error box's text, or empty.
std::string TallyOrError(const fs::path& start, tally::TallyOutcome& outcome) {
  // `outcome` is assigned only if the tally returns; after an error it still holds what the caller
  // passed in.
  const auto message = base::ErrorMessageOf([&] { outcome = tally::TallyFolder(SurveyFolderAt(start)); });
  return message ? base::ErrorBoxText(*message) : std::string();
}

// The summary's counts and answers are those the window's panels show: a choice question's counts, a free-text
// question's answers.
void ExpectShownByTheWindow(const tally::ResultFigures& summary, ProgramInFolder& window) {
  for (const tally::QuestionFigures& question : summary.questions) {
    SCOPED_TRACE("question " + std::to_string(question.number));
    // Free text has no counts to compare; its answers must match in number and order.
    if (question.kind == survey::QuestionKind::FreeText) {
      EXPECT_EQ(question.answers.toVector(), window.form().panel(question.number).answers->items());
      continue;
    }
    // Each row starts as an empty text and only counts above zero are filled in, because the
    // window leaves the other rows blank. Rows are numbered from 1, so row 3 goes to index 2.
    std::vector<std::string> counts(survey::kChoices);
    for (const tally::ChoiceRow& row : question.rows) {
      if (row.count > 0) counts[static_cast<std::size_t>(row.row - 1)] = tally::CountText(row.count);
    }
    // Runs over every row a panel can have, so that a count shown beside a choice the question
    // lacks fails as well.
    for (int j = 1; j <= survey::kChoices; ++j) {
      EXPECT_EQ(window.shownCount(question.number, j), counts[static_cast<std::size_t>(j - 1)]) << "row " << j;
    }
  }
}

class ScriptTallyMatchesTheWindow : public ::testing::TestWithParam<Case> {};

// The window tallies first and what it did is kept in variables; then the folder is put back and
// tallied without a window. Both runs write to the same path, so the window's file has to be read
// before the second run starts.
TEST_P(ScriptTallyMatchesTheWindow, SameResultsFileCountsAndErrors) {
  const Case& c = GetParam();
  testing_support::ScratchFolder folder;
  ProgramInFolder window(folder.path(), c.survey);
  for (const Answer& answer : c.answers) window.answer(answer.name, answer.bytes);
  if (c.previousResults) window.writeResults(*c.previousResults);
  const std::string windowError = window.tally();
  const bool hadResults = fs::exists(window.resultsPath());
  const std::string windowResults = hadResults ? window.results() : std::string();
  // An information notice alone does not mean that the results were kept, since the window also
  // uses one for files saved as UTF-8. It counts only where there are no answer files.
  const bool windowKept = !window.dialogs().informations.empty() && c.answers.empty();

  // The same folder again, as the window found it.
  if (c.previousResults) {
    window.writeResults(*c.previousResults);
  } else {
    // If the window's own file stayed here, the comparison below would pass even if the second
    // tally wrote nothing. Removing a file that does not exist is no error.
    fs::remove(window.resultsPath());
  }
  fs::current_path(fs::temp_directory_path());  // the working directory plays no part
  tally::TallyOutcome outcome;
  EXPECT_EQ(TallyOrError(folder.path(), outcome), windowError);
  EXPECT_EQ(fs::exists(window.resultsPath()), hadResults);
  // The path now holds what the second tally left, to be compared with the bytes kept from the
  // window's run.
  if (hadResults) {
    EXPECT_EQ(window.results(), windowResults);
  }
  // After an error no outcome was assigned, so there are no figures to compare.
  if (!windowError.empty()) return;

  EXPECT_EQ(outcome.resultsKept, windowKept);
  // Each file in the window's list stands for one respondent.
  EXPECT_EQ(outcome.figures.respondents, window.form().FileListBox1->count());
  ExpectShownByTheWindow(outcome.figures, window);
}

// Must stay above `kCases`, whose entries hold views of this text: objects in one file are
// initialised from top to bottom.
const std::string kLunch = testing_support::LunchSurvey();

std::vector<Answer> EightLunchAnswers() {
  std::vector<Answer> answers;
  // Files 0 to 2 pass 1 as the first pick and the other five pass 2, giving shares of 3 and 5 in
  // 8, 37.5 % and 62.5 %. The odd-numbered four give a text and the even ones an empty one.
  for (int i = 0; i < 8; ++i) {
    answers.push_back(
        {std::to_string(i) + ".ans",
         testing_support::LunchAnswers(i < 3 ? 1 : 2, i % 2 ? "おかわりしたい" : "", i < 5 ? "10" : "11")});
  }
  return answers;
}

// No expected figures are written here: the window's tally of the same folder supplies them. A new
// case needs only its input.
const Case kCases[] = {
    {"EightRespondents", kLunch, EightLunchAnswers(), std::nullopt},
    {"ValuesAboveOneAndBelowZero",
     robustness::kSurvey,
     {{"a.ans", "PC1\nN1\n[Q1R]\n2\n-1\n 1\n0\n1\n[Q2T]\nx,\"y\"\n[Q3C]\n1\n1\n"},
      {"b.ans", "PC2\nN2\n[Q1R]\n0\n1\n0\n[Q2T]\n\n[Q3C]\n0\n1\n[END]\n"}},
     std::nullopt},
    {"SectionKindsFromTheFileAndElevenSections",
     robustness::kSurvey,
     {{"a.ans",
       "PC\nN\n[Q1T]\nfree\n[Q2C]\n1\n[Q3R]\n1\n[Q4R]\n1\n[Q5R]\n1\n[Q6R]\n1\n[Q7R]\n1\n[Q8R]\n1\n[Q9R]\n1\n"
       "[Q10T]\nten\n[Q11T]\neleven\n"}},
     std::nullopt},
    {"ListingAsTheFileListDoes",
     robustness::kSurvey,
     {{"b.ans", "PC-b\nN\n[Q1R]\n1\n"},
      {"A.ANS", "PC-A\nN\n[Q1R]\n0\n1\n"},
      {".hidden.ans", "PC-hidden\nN\n[Q1R]\n0\n0\n1\n"},
      {"c.txt", "PC-txt\nN\n[Q1R]\n0\n0\n1\n"}},
     std::nullopt},
    {"NoAnswerFilesKeepsThePreviousResults", robustness::kSurvey, {}, "previous\r\n"},
    {"NoAnswerFilesWithoutPreviousResults", robustness::kSurvey, {}, std::nullopt},
    {"BadValueWritesNothing",
     robustness::kSurvey,
     {{"a.ans", "PC1\nN1\n[Q1R]\n1\n"}, {"b.ans", "PC2\nN2\n[Q1R]\n1 \n"}, {"c.ans", "PC3\nN3\n[Q1R]\n1\n"}},
     "previous\r\n"},
};

// GoogleTest builds the test's name from `what`, which must therefore be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Folders, ScriptTallyMatchesTheWindow, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(ScriptTally, ListsTheAnswerFilesAsTheWindowsFileListDoes) {
  testing_support::ScratchFolder folder;
  ProgramInFolder window(folder.path());
  for (const char* name : {"b.ans", "A.ANS", "a.Ans", ".hidden.ans", "c.txt", "ans", "x.ansx", "10.ans", "9.ans"}) {
    window.answer(name, "PC\nN\n");
  }
  fs::create_directory(window.data() / "folder.ans");
  // The target is relative to the link's own folder, so the link leads to an existing answer file.
  fs::create_symlink("b.ans", window.data() / "link.ans");
  // The window's file list is compared after a tally, in the state the tally leaves it in.
  window.tally();
  const std::vector<base::DiskName> names = tally::AnswerFileNames(base::Folder(window.data().string()));
  EXPECT_EQ(names, window.form().FileListBox1->items());
  // The fixed number keeps two equally wrong lists, such as two empty ones, from passing. Eleven
  // entries were put in the folder.
  EXPECT_EQ(names.size(), 5u);
}

TEST(ScriptTally, MissingDataFolderFailsAsTheWindowDoes) {
  testing_support::ScratchFolder folder;
  ProgramInFolder window(folder.path());
  fs::remove_all(window.data());
  const std::string windowError = window.tally();
  // Without this, two runs that both succeeded would compare equal as empty texts.
  ASSERT_FALSE(windowError.empty());
  tally::TallyOutcome outcome;
  EXPECT_EQ(TallyOrError(folder.path(), outcome), windowError);
  // Checked after both runs, so it holds for the window's tally as well as for the one without a
  // window.
  EXPECT_FALSE(fs::exists(window.resultsPath()));
}

TEST(ScriptTally, FilesSavedAsUtf8AreNotedAsTheWindowTellsOfThem) {
  testing_support::ScratchFolder folder;
  ProgramInFolder window(folder.path(), "題\n説明\n\n[T]感想\n");  // the definition saved as UTF-8
  // Drops the notices shown up to here, so that the single one expected below comes from the
  // tally.
  window.dialogs().informations.clear();
  window.answer("a.ans", Sjis("PC\n名前\n[Q1T]\nおいしい\n"));
  window.answer("b.ans", "PC\n名前\n[Q1T]\n給食\n");  // saved as UTF-8, as c.ans
  window.answer("c.ans", "PC\n名前\n[Q1T]\n給食\n");
  window.tally();
  ASSERT_EQ(window.dialogs().informations.size(), 1u);

  tally::TallyOutcome outcome;
  // Has to stop the test on failure, as the lines below read an outcome that only a completed
  // tally fills in.
  ASSERT_EQ(TallyOrError(folder.path(), outcome), "");
  EXPECT_TRUE(outcome.definitionSavedAsUtf8);
  EXPECT_EQ(outcome.answersSavedAsUtf8.count(), 2u);
  EXPECT_EQ(outcome.answersSavedAsUtf8.noticeText(), window.dialogs().informations[0].message);
}

// What an observer of a tally is told, step by step, as a readable log.
class StepLog final : public tally::TallyObserver {
 public:
  // The path is needed only for `walked`, which looks whether the results file is already there.
  explicit StepLog(fs::path results) : results_(std::move(results)) {}
  std::vector<std::string> steps;
  // The figures told last, by `walked` or `stopped`; left as constructed if the tally ends before
  // either.
  tally::ResultFigures last;

  void listed(const std::shared_ptr<const base::Folder>&, const std::vector<base::DiskName>& names) override {
    std::string step = "listed";
    for (const base::DiskName& name : names) step += " " + name.bytes();
    steps.push_back(step);
  }
  // The index counts from 0 in the order of the names given to `listed`.
  void reading(std::size_t index) override { steps.push_back("reading " + std::to_string(index)); }
  void read(std::size_t index, const base::FileStamp&) override { steps.push_back("read " + std::to_string(index)); }
  void walked(const tally::ResultFigures& result) override {
    // The results file comes after this step, so that a window can show the panels first.
    steps.push_back(std::string("walked") + (fs::exists(results_) ? " after the results file" : ""));
    last = result;
  }
  // The log shows both the file's path and its index, as in "stopped at data/b.ans (1)".
  void stopped(const tally::ResultFigures& soFar, const tally::TallyStop& where) override {
    steps.push_back("stopped at " + where.file + " (" + std::to_string(where.answerFile) + ")");
    last = soFar;
  }

 private:
  fs::path results_;
};

struct ObservedTally {
  std::vector<std::string> steps;
  tally::ResultFigures last;
  std::string error;
};

// Reads the survey outside the error capture, so `error` speaks of the tally alone; an exception
// from reading the definition goes on to the caller. The log's contents are copied out because the
// log ends with this function.
ObservedTally Observe(const fs::path& start) {
  const survey::SurveyFolder folder = SurveyFolderAt(start);
  const survey::Survey survey = survey::ReadSurvey(folder);
  tally::RespondentRows rows;
  StepLog log(start / tally::kResultsFileName);
  const auto message = base::ErrorMessageOf([&] { tally::TallyFolder(folder, survey, rows, log); });
  return {log.steps, log.last, message ? base::ErrorBoxText(*message) : std::string()};
}

// The files are written b first, yet a.ans is index 0, so the listing sets the order and not the
// writing. A "walked" without its suffix, together with the file existing afterwards, proves that
// the result was told before the file was written.
TEST(TallyObserver, IsToldEachStepInOrderAndTheResultBeforeTheResultsFile) {
  testing_support::ScratchFolder folder;
  ProgramInFolder window(folder.path(), kLunch);
  window.answer("b.ans", testing_support::LunchAnswers(2, "おかわり"));
  window.answer("a.ans", testing_support::LunchAnswers(1, ""));
  const ObservedTally tally = Observe(folder.path());
  EXPECT_EQ(tally.error, "");
  EXPECT_EQ(tally.steps,
            (std::vector<std::string>{"listed a.ans b.ans", "reading 0", "read 0", "reading 1", "read 1", "walked"}));
  EXPECT_TRUE(fs::exists(window.resultsPath()));
  EXPECT_EQ(tally.last.respondents, 2u);
  const tally::PanelFigures& first = tally.last.panels[0];
  EXPECT_TRUE(first.counted);
  EXPECT_EQ(first.rows[0].count, 1);
  // One of two respondents picked the first choice: 50.0 %, held as 500 tenths.
  EXPECT_EQ(first.rows[0].shareTenths, 500);
  // The empty answer of a.ans is not in the list.
  EXPECT_EQ(tally.last.panels[1].answers.toVector(), (std::vector<std::string>{Sjis("おかわり")}));
}

// A bad value stops the tally at its file: the observer learns which, with the result of the files before.
TEST(TallyObserver, IsToldWhereItStoppedWithWhatTheFilesBeforeGave) {
  testing_support::ScratchFolder folder;
  ProgramInFolder window(folder.path(), kLunch);
  window.answer("a.ans", testing_support::LunchAnswers(1, "はい"));
  // Question 1 picks the second choice and question 2 has a text, both ahead of the "x" in
  // question 3 that cannot be counted.
  window.answer("b.ans", Sjis("PC\n名前\n[Q1R]\n0\n1\n[Q2T]\nいいえ\n[Q3C]\nx\n"));
  window.answer("c.ans", testing_support::LunchAnswers(1, ""));
  const ObservedTally tally = Observe(folder.path());
  EXPECT_NE(tally.error, "");
  // "read 1" comes before the stop, so a file is told as read although one of its values is bad.
  // There is no "reading 2": c.ans is not reached.
  EXPECT_EQ(tally.steps, (std::vector<std::string>{"listed a.ans b.ans c.ans", "reading 0", "read 0", "reading 1",
                                                   "read 1", "stopped at data/b.ans (1)"}));
  EXPECT_FALSE(fs::exists(window.resultsPath()));
  // b.ans's question 1 section was complete and its answer given before its question 3 stopped the run.
  EXPECT_EQ(tally.last.panels[0].rows[0].count, 1);
  // This one is from b.ans, the file that stopped the tally; the first row's is from a.ans.
  EXPECT_EQ(tally.last.panels[0].rows[1].count, 1);
  EXPECT_EQ(tally.last.panels[1].answers.toVector(), (std::vector<std::string>{Sjis("はい"), Sjis("いいえ")}));
}

// The results file is written only once the result has been shown: a run that fails at the showing leaves
// the previous results file as it was, and nothing beside it.
TEST(TallyObserver, AFailureWhileTheResultIsShownKeepsThePreviousResultsFile) {
  // Overrides only the step that shows the result, so the tally gets through all its reading
  // before it fails.
  struct FailingToShow final : tally::TallyObserver {
    void walked(const tally::ResultFigures&) override { throw std::runtime_error("cannot show"); }
  };
  testing_support::ScratchFolder folder;
  ProgramInFolder window(folder.path(), kLunch);
  window.answer("a.ans", testing_support::LunchAnswers(1, "はい"));
  folder.write(std::string(tally::kResultsFileName), "previous");
  const survey::SurveyFolder surveyFolder = SurveyFolderAt(folder.path());
  const survey::Survey survey = survey::ReadSurvey(surveyFolder);
  tally::RespondentRows rows;
  // Sorted because a directory is iterated in no fixed order. It lists the start folder itself,
  // where a leftover file beside the results would appear as an extra name.
  const auto files = [&] {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  // Taken once the survey, the answer and the previous results are in place, so that a difference
  // can only come from the tally.
  const std::vector<std::string> before = files();
  FailingToShow observer;
  EXPECT_THROW(tally::TallyFolder(surveyFolder, survey, rows, observer), std::runtime_error);
  EXPECT_EQ(folder.read(std::string(tally::kResultsFileName)), "previous");
  EXPECT_EQ(files(), before);
}

}  // namespace
