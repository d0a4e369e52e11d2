// The window's folder totalled with other folders of its survey, on headless controls: the folders picked,
// each tallied without touching the window, a folder that cannot be tallied or holds another survey told in
// the error box, and the total printed or saved as the menu's report is.
#include "window/app/combine_folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "support/form_fixture.h"
#include "support/lunch_survey.h"
#include "support/scripted_outputs.h"
#include "support/sjis.h"
#include "window/app/window_texts.h"

namespace {

namespace fs = std::filesystem;

using testing_support::LunchAnswers;
using testing_support::LunchSurvey;
using testing_support::Sjis;
using testing_support::Utf8FromSjis;
using window::TForm1;

constexpr std::size_t kPrint = 0;
constexpr std::size_t kSavePdf = 1;

// The window on the lunch survey's eight answers, tallied; two class folders of the same survey in it, with
// two and three respondents, whom the window has never shown.
struct CombineFixture {
  testing_support::FormFixture fixture;
  testing_support::ScriptedOutputs outputs;
  TForm1& form;
  testing_support::ScriptedDialogs& dialogs;

  CombineFixture() : form(*fixture.form), dialogs(fixture.dialogs) {
    form.setOutputs(&outputs);
    fixture.start(LunchSurvey());
    testing_support::WriteEightLunchAnswers(fixture.folder);
    form.Button1->click();
    writeClass("2組", {LunchAnswers(1, "おかわり"), LunchAnswers(3, "")});
    writeClass("3組", {LunchAnswers(4, ""), LunchAnswers(4, ""), LunchAnswers(1, "", "01")});
  }
  void writeClass(const std::string& name, const std::vector<std::string>& answers) const {
    fixture.folder.write(name + "/data/data0.txt", LunchSurvey());
    for (std::size_t i = 0; i < answers.size(); ++i) {
      fixture.folder.write(name + "/data/" + std::to_string(i) + ".ans", answers[i]);
    }
  }
  std::string path(const std::string& relative) const { return (fixture.folder.path() / relative).string(); }
  std::string ownName() const { return fixture.folder.path().filename().string(); }
  // Picks the folders in the picker and presses the question's buttons.
  bool combine(const std::vector<std::string>& relative, std::deque<std::size_t> choices = {}) {
    dialogs.pickedFolders.clear();
    for (const std::string& folder : relative) dialogs.pickedFolders.push_back(path(folder));
    dialogs.choices = std::move(choices);
    return form.PopupMenu1.choose(TForm1::kCombineItem);
  }
  bool nothingLeft() const { return outputs.printed.empty() && outputs.written.empty(); }
};

TEST(CombineFolders, PrintsTheTotalOfTheWindowsTallyAndThePickedFolders) {
  CombineFixture f;
  const std::string lblSum = f.form.LblSum->text();
  // A data folder picked stands for the folder that holds it.
  ASSERT_TRUE(f.combine({"2組", "3組/data"}, {kPrint}));

  ASSERT_EQ(f.dialogs.folderPickerStarts.size(), 1u);
  EXPECT_EQ(f.dialogs.folderPickerStarts[0], f.fixture.folder.path().parent_path().string());
  ASSERT_EQ(f.dialogs.questions.size(), 1u);
  EXPECT_EQ(f.dialogs.questions[0].message, window::texts::kCombineQuestion);
  EXPECT_EQ(f.dialogs.questions[0].buttons,
            (std::vector<base::Bytes>{base::Bytes(window::texts::kCombinePrintButton),
                                      base::Bytes(window::texts::kCombineSavePdfButton),
                                      base::Bytes(window::texts::kCombineCancelButton)}));
  EXPECT_TRUE(f.dialogs.errors.empty());

  ASSERT_EQ(f.outputs.printed.size(), 1u);
  const tally::ResultDocument& report = f.outputs.printed[0];
  EXPECT_EQ(report.folders, (std::vector<std::string>{f.ownName(), "2組", "3組"}));
  EXPECT_EQ(report.folderCount, 3u);
  EXPECT_EQ(report.figures.respondents, 13u);
  // Question 1's "とてもおいしい": 3 of the window's, 1 of 2組's, 1 of 3組's; "おいしくない" 3組's two.
  const auto& rows = report.figures.questions.at(0).rows;
  EXPECT_EQ(rows.at(0).count, 5);
  EXPECT_EQ(rows.at(3).count, 2);
  const tally::RowByFolder& veryTasty = report.byFolder.at(0).at(0);
  ASSERT_EQ(veryTasty.size(), 3u);
  EXPECT_EQ(veryTasty[0].count, 3);
  EXPECT_EQ(veryTasty[1].count, 1);
  EXPECT_EQ(veryTasty[2].count, 1);
  EXPECT_EQ(f.outputs.printProposed.back(), (fs::current_path() / "合計レポート.pdf").string());

  // Each picked folder's results file is written by its tally; the window shows its own tally still.
  EXPECT_TRUE(f.fixture.folder.exists("2組/集計結果.csv"));
  EXPECT_TRUE(f.fixture.folder.exists("3組/集計結果.csv"));
  EXPECT_EQ(f.form.LblSum->text(), lblSum);
  EXPECT_EQ(f.form.FileListBox1->count(), 8u);
  EXPECT_EQ(f.fixture.state.RespondentTable.rowCount(), 8u);
  ASSERT_TRUE(f.form.lastDocument());
  EXPECT_EQ(f.form.lastDocument()->figures.respondents, 8u);
}

// The window's own folder picked, and a class picked twice (once by its data folder): each is counted once.
TEST(CombineFolders, AFolderPickedAgainIsCountedOnce) {
  CombineFixture f;
  ASSERT_TRUE(f.combine({".", "2組", "2組/data", "./2組"}, {kPrint}));
  EXPECT_TRUE(f.dialogs.errors.empty());
  ASSERT_EQ(f.outputs.printed.size(), 1u);
  const tally::ResultDocument& report = f.outputs.printed[0];
  EXPECT_EQ(report.folders, (std::vector<std::string>{f.ownName(), "2組"}));
  EXPECT_EQ(report.figures.respondents, 10u);
}

// Folders that lead to answer files counted already: a folder whose data folder is a link to 2組's or the
// window's, and a hard-linked copy of the window's folder with one answer file of its own.
TEST(CombineFolders, AFolderOrAnswerFileReachedAgainIsCountedOnce) {
  CombineFixture f;
  for (const auto& [folder, target] : {std::pair{"linked2", "../2組/data"}, std::pair{"linkedOwn", "../data"}}) {
    fs::create_directory(f.path(folder));
    fs::create_directory_symlink(target, f.path(folder) + "/data");
  }
  fs::create_directory(f.path("copy"));
  fs::create_directory(f.path("copy/data"));
  for (const fs::directory_entry& entry : fs::directory_iterator(f.path("data")))
    fs::create_hard_link(entry.path(), f.path("copy/data") + "/" + entry.path().filename().string());
  f.fixture.folder.write("copy/data/zz.ans", LunchAnswers(2, ""));

  ASSERT_TRUE(f.combine({"2組", "linked2", "linkedOwn", "copy"}, {kPrint}));
  EXPECT_TRUE(f.dialogs.errors.empty());
  ASSERT_EQ(f.outputs.printed.size(), 1u);
  const tally::ResultDocument& report = f.outputs.printed[0];
  EXPECT_EQ(report.folders, (std::vector<std::string>{f.ownName(), "2組", "copy"}));
  EXPECT_EQ(report.figures.respondents, 11u);
  // Question 1's "おいしい": the window's five and the copy's own answer.
  const tally::RowByFolder& tasty = report.byFolder.at(0).at(1);
  ASSERT_EQ(tasty.size(), 3u);
  EXPECT_EQ(tasty[2].count, 1);
  // The copy's own results file holds all its answer files: the window's eight and its own.
  const auto lines = [&](const std::string& file) {
    const std::string results = f.fixture.folder.read(file);
    return std::count(results.begin(), results.end(), '\n');
  };
  EXPECT_EQ(lines("copy/集計結果.csv"), lines("集計結果.csv") + 1);
}

TEST(CombineFolders, SavesTheTotalWhereTheUserChoseAndSaysSo) {
  CombineFixture f;
  f.outputs.chosenPath = f.path("合計.pdf");
  ASSERT_TRUE(f.combine({"2組"}, {kSavePdf}));
  ASSERT_EQ(f.outputs.proposed.size(), 1u);
  EXPECT_EQ(f.outputs.proposed[0], (fs::current_path() / "合計レポート.pdf").string());
  ASSERT_EQ(f.outputs.written.size(), 1u);
  EXPECT_EQ(f.outputs.written[0].path, f.path("合計.pdf"));
  EXPECT_EQ(f.outputs.written[0].report.figures.respondents, 10u);
  EXPECT_EQ(f.outputs.written[0].report.folders, (std::vector<std::string>{f.ownName(), "2組"}));
  ASSERT_EQ(f.dialogs.done.size(), 1u);
  EXPECT_EQ(Utf8FromSjis(f.dialogs.done[0]), "合計レポートを「合計.pdf」に保存しました。");
  EXPECT_TRUE(f.outputs.printed.empty());
  EXPECT_TRUE(f.outputs.written[0].report.isTotal());  // the total was saved, not the window's own report
}

// The total's report never replaces or makes a file that the tally of one of its folders reads or writes;
// a write that fails names the file and the total's report.
TEST(CombineFolders, TheTotalIsNeverSavedOverAFolderOfItsOwnAndAFailedSaveSaysWhat) {
  struct Case {
    std::string chosen;
    std::string told;
  };
  const Case cases[] = {
      {"2組/data/1.ans", "合計レポートを「1.ans」には保存できません。\r集計で読む回答ファイルには保存しません."},
      {"3組/data/new.ans", "合計レポートを「new.ans」には保存できません。\r集計で読む回答ファイルには保存しません."},
      {"data/0.ans", "合計レポートを「0.ans」には保存できません。\r集計で読む回答ファイルには保存しません."},
      {"2組/data/data0.txt",
       "合計レポートを「data0.txt」には保存できません。\r集計で読むアンケートの定義ファイルには保存しません."},
      {"3組/集計結果.csv",
       "合計レポートを「集計結果.csv」には保存できません。\r集計で書く集計結果.csvには保存しません."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    CombineFixture f;
    f.outputs.chosenPath = f.path(c.chosen);
    ASSERT_TRUE(f.combine({"2組", "3組/data"}, {kSavePdf}));
    ASSERT_EQ(f.dialogs.errors.size(), 1u);
    EXPECT_EQ(Utf8FromSjis(f.dialogs.errors[0].message), c.told);
    EXPECT_TRUE(f.nothingLeft());
    EXPECT_TRUE(f.dialogs.done.empty());
  }

  CombineFixture f;
  f.outputs.chosenPath = f.path("合計.pdf");
  f.outputs.writeError = base::ErrorCode::DiskFull;
  ASSERT_TRUE(f.combine({"2組"}, {kSavePdf}));
  ASSERT_EQ(f.dialogs.errors.size(), 1u);
  EXPECT_EQ(Utf8FromSjis(f.dialogs.errors[0].message),
            "合計レポートを「合計.pdf」に保存できませんでした。\rディスクがいっぱいです.");
  EXPECT_TRUE(f.dialogs.done.empty());
}

TEST(CombineFolders, CancelledAtAnyStepLeavesNothing) {
  struct Case {
    const char* cancelled;
    std::vector<std::string> picked;
    std::deque<std::size_t> choices;
    std::size_t questions;
    std::size_t saveDialogs;
  };
  const Case cases[] = {
      {"the folder picker", {}, {}, 0, 0},
      {"the question, by its cancel button", {"2組"}, {2}, 1, 0},
      {"the question, by Esc or closing it", {"2組"}, {}, 1, 0},
      {"the save dialog", {"2組"}, {kSavePdf}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cancelled);
    CombineFixture f;
    ASSERT_TRUE(f.combine(c.picked, c.choices));
    EXPECT_EQ(f.dialogs.questions.size(), c.questions);
    EXPECT_EQ(f.outputs.proposed.size(), c.saveDialogs);
    EXPECT_TRUE(f.nothingLeft());
    EXPECT_TRUE(f.dialogs.errors.empty());
    EXPECT_TRUE(f.dialogs.done.empty());
  }
}

// The folder is named in the box as the window shows names; nothing is asked, printed or saved.
TEST(CombineFolders, AFolderThatCannotBeTotalledIsToldInTheErrorBox) {
  struct Case {
    const char* what;
    std::function<void(CombineFixture&)> make;
    std::string firstLine;  // the box's text up to its first line break, or all of it
  };
  const Case cases[] = {
      {"another survey",
       [](CombineFixture& f) {
         f.fixture.folder.write("別/data/data0.txt", Sjis("別のアンケート\n\n\n[T]ひとこと\n"));
       },
       "フォルダー「別」は別のアンケートのため、合わせることができません."},
      {"no survey definition", [](CombineFixture& f) { f.fixture.folder.write("別/data/0.ans", LunchAnswers(1, "")); },
       "フォルダー「別」の data/data0.txt で集計を中止しました。"},
      {"a bad answer file",
       [](CombineFixture& f) {
         f.writeClass("別", {LunchAnswers(1, ""), LunchAnswers(1, "", "x")});
       },
       "フォルダー「別」の data/1.ans で集計を中止しました。"},
      {"no such folder", [](CombineFixture&) {}, "フォルダー「別」を開けません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CombineFixture f;
    c.make(f);
    f.combine({"2組", "別"}, {kPrint});
    ASSERT_EQ(f.dialogs.errors.size(), 1u);
    EXPECT_EQ(f.dialogs.errors[0].caption, window::texts::kAppTitle);
    const std::string message = Utf8FromSjis(f.dialogs.errors[0].message);
    EXPECT_EQ(message.substr(0, message.find('\r')), c.firstLine);
    EXPECT_TRUE(f.dialogs.questions.empty());
    EXPECT_TRUE(f.nothingLeft());
    EXPECT_TRUE(f.form.lastDocument());  // the window's own report stays offered
  }
}

}  // namespace
