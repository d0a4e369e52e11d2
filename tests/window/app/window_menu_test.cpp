// The window's own menu on headless controls: which commands it offers after which tally, what the save
// dialog proposes, and what becomes of a PDF that cannot be written.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "base/error_texts.h"
#include "base/errors.h"
#include "support/form_fixture.h"
#include "support/lunch_survey.h"
#include "support/scripted_outputs.h"
#include "support/sjis.h"
#include "window/app/answer_listing.h"
#include "window/app/cross_table_dialog.h"
#include "window/app/window_texts.h"

namespace {

using testing_support::FormFixture;
using testing_support::LunchAnswers;
using testing_support::ScriptedOutputs;
using window::TForm1;

// The lunch survey with its eight answers, the window's outputs scripted.
struct MenuFixture {
  // The fixture has to stay first: members are built in declaration order, and `form` and `menu`
  // below are references bound to what it owns.
  FormFixture fixture;
  ScriptedOutputs outputs;
  TForm1& form;
  toolkit::Menu& menu;

  // Binding the references needs no survey, since the form exists before start(). The scripted
  // outputs go in before start(), so nothing in a test reaches the window's own outputs. The
  // answer files are written last and are counted only when a test clicks Button1, so every test
  // begins with answers waiting but no tally made.
  MenuFixture() : form(*fixture.form), menu(fixture.form->PopupMenu1) {
    form.setOutputs(&outputs);
    fixture.start(testing_support::LunchSurvey());
    testing_support::WriteEightLunchAnswers(fixture.folder);
  }
  // Takes the print item as the measure and expects the other report items, and the presence of
  // lastDocument(), to agree with it. The caller therefore compares a single bool, while a
  // disagreement inside is recorded as a failure here. Copying and following are expected to be
  // enabled whatever the answer.
  bool reportOffered() const {
    const bool print = menu.item(TForm1::kPrintItem).enabled;
    EXPECT_EQ(menu.item(TForm1::kSavePdfItem).enabled, print);
    EXPECT_EQ(menu.item(TForm1::kSaveWorkbookItem).enabled, print);
    EXPECT_EQ(menu.item(TForm1::kCrossItem).enabled, print);
    EXPECT_EQ(menu.item(TForm1::kCombineItem).enabled, print);
    EXPECT_EQ(form.lastDocument().has_value(), print);
    EXPECT_TRUE(menu.item(TForm1::kCopyWindowItem).enabled);
    EXPECT_TRUE(menu.item(TForm1::kFollowItem).enabled);
    // The form's own verdict and the enabled flag on the menu are two separate answers. They are
    // compared at every index, which takes in serving and, where it was added, the editor item.
    for (std::size_t item = 0; item < menu.count(); ++item) EXPECT_EQ(form.menuOffers(item), menu.item(item).enabled);
    return print;
  }
};

TEST(WindowMenu, HasItsItemsWithTheirShortcuts) {
  MenuFixture f;
  // ASSERT rather than EXPECT, because the lines below index the items. Eight is the count without
  // the survey editor, which appears only after setSurveyEditing().
  ASSERT_EQ(f.menu.count(), 8u);
  EXPECT_EQ(f.menu.item(TForm1::kPrintItem).text, window::texts::kPrintItem);
  EXPECT_EQ(f.menu.item(TForm1::kPrintItem).shortcut, "Ctrl+P");
  EXPECT_EQ(f.menu.item(TForm1::kSavePdfItem).text, window::texts::kSavePdfItem);
  EXPECT_EQ(f.menu.item(TForm1::kSavePdfItem).shortcut, "Ctrl+S");
  EXPECT_EQ(f.menu.item(TForm1::kCopyWindowItem).text, window::texts::kCopyWindowItem);
  EXPECT_EQ(f.menu.item(TForm1::kCopyWindowItem).shortcut, "Ctrl+Shift+C");
  EXPECT_EQ(f.menu.item(TForm1::kSaveWorkbookItem).text, window::texts::kSaveWorkbookItem);
  EXPECT_EQ(f.menu.item(TForm1::kSaveWorkbookItem).shortcut, "Ctrl+E");
  EXPECT_EQ(f.menu.item(TForm1::kCrossItem).text, window::texts::kCrossItem);
  EXPECT_EQ(f.menu.item(TForm1::kCrossItem).shortcut, "");
  EXPECT_EQ(f.menu.item(TForm1::kCombineItem).text, window::texts::kCombineItem);
  EXPECT_EQ(f.menu.item(TForm1::kCombineItem).shortcut, "");
  EXPECT_EQ(f.menu.item(TForm1::kServeItem).text, window::texts::kServeItem);
  EXPECT_EQ(f.menu.item(TForm1::kServeItem).shortcut, "");
  EXPECT_EQ(f.menu.item(TForm1::kFollowItem).text, window::texts::kFollowItem);
  EXPECT_EQ(f.menu.item(TForm1::kFollowItem).shortcut, "Ctrl+L");
  EXPECT_TRUE(f.menu.item(TForm1::kFollowItem).checkable);
  EXPECT_FALSE(f.menu.item(TForm1::kFollowItem).checked);  // off at start-up
  // Goes over the whole menu so that a check mark on a second item would fail too; the index is
  // printed to tell which one.
  for (std::size_t item = 0; item < f.menu.count(); ++item) {
    EXPECT_EQ(f.menu.item(item).checkable, item == TForm1::kFollowItem) << item;
  }
  EXPECT_EQ(f.menu.accessibleName(), window::texts::kWindowMenuName);
  // Compares addresses: the menu the form opens must be this very object, not another one with the
  // same items.
  EXPECT_EQ(f.form.contextMenu(), &f.menu);
}

// Each case runs its steps on a fresh window and then asks reportOffered(). The cases that tally
// twice matter most: the offer has to follow the latest run, so a failure withdraws an earlier
// report and a later success brings one back.
TEST(WindowMenu, TheReportIsOfferedOnlyAfterATallyThatEndedWithoutAnErrorBox) {
  struct Case {
    const char* after;
    std::function<void(MenuFixture&)> steps;
    bool offered;
  };
  // The steps shared by the cases. They are joined by the comma operator, which runs them left to
  // right, so "badAnswer(f), tally(f)" has the file in place before the tally reads the folder.
  auto tally = [](MenuFixture& f) { f.form.Button1->click(); };
  auto badAnswer = [](MenuFixture& f) { f.fixture.folder.write("data/9.ans", LunchAnswers(1, "", "x")); };
  const Case cases[] = {
      {"the start", [](MenuFixture&) {}, false},
      {"a complete tally", tally, true},
      {"a stopped tally", [&](MenuFixture& f) { badAnswer(f), tally(f); }, false},
      {"a complete tally, then a stopped one", [&](MenuFixture& f) { tally(f), badAnswer(f), tally(f); }, false},
      {"a results file that could not be written",
       [&](MenuFixture& f) {
         // A directory already bearing the results file's name makes opening that file for writing
         // fail, without relying on permissions, which a privileged user would bypass.
         std::filesystem::create_directory(f.fixture.folder.path() / "集計結果.csv");
         tally(f);
       },
       false},
      {"a complete tally, then one whose data folder is gone",
       [&](MenuFixture& f) {
         // The first tally leaves a report behind, so this case shows that the old one is dropped
         // and not merely that none was made.
         tally(f);
         std::filesystem::remove_all(f.fixture.folder.path() / "data");
         tally(f);
       },
       false},
      {"a stopped tally, then a complete one",
       [&](MenuFixture& f) {
         badAnswer(f), tally(f);
         // Removing the file that stopped the first run is the only change between the two
         // tallies, so the offer must come back without a restart.
         std::filesystem::remove(f.fixture.folder.path() / "data/9.ans");
         tally(f);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    MenuFixture f;
    c.steps(f);
    EXPECT_EQ(f.reportOffered(), c.offered);
    EXPECT_TRUE(f.menu.item(TForm1::kCopyWindowItem).enabled);
  }
}

// Serving needs a survey, not a tally: offered from the start whenever the definition gave questions, and
// still after a tally stopped by a bad answer file.
TEST(WindowMenu, ServingIsOfferedWheneverASurveyIsOpen) {
  {
    MenuFixture f;
    EXPECT_TRUE(f.menu.item(TForm1::kServeItem).enabled);
    EXPECT_TRUE(f.form.menuOffers(TForm1::kServeItem));
    // An answer file that stops the tally: lastDocument() is then empty, yet serving stays
    // enabled, which separates the two conditions.
    f.fixture.folder.write("data/9.ans", LunchAnswers(1, "", "x"));
    f.form.Button1->click();
    EXPECT_FALSE(f.form.lastDocument());
    EXPECT_TRUE(f.menu.item(TForm1::kServeItem).enabled);
  }
  {
    SCOPED_TRACE("no definition");
    FormFixture fixture;
    fixture.startWithoutDefinition();
    EXPECT_FALSE(fixture.form->menuOffers(TForm1::kServeItem));
    EXPECT_FALSE(fixture.form->PopupMenu1.item(TForm1::kServeItem).enabled);
  }
  {
    SCOPED_TRACE("a definition without questions");
    FormFixture fixture;
    // A title and a description but no question block: the definition is there, yet it gives
    // nothing to answer, so its mere presence is not enough for the offer.
    fixture.start(testing_support::Sjis("題名だけ\r\n説明\r\n"));
    EXPECT_FALSE(fixture.form->PopupMenu1.item(TForm1::kServeItem).enabled);
  }
}

// choose() tells whether the item was offered and run, not whether its work succeeded: it is true
// for the failing call as well. The failure shows only in the error box and in `served`, which
// does not grow.
TEST(WindowMenu, ServingHandsOverTheKeptSurveyAndAFailureGivesTheErrorBox) {
  MenuFixture f;
  EXPECT_TRUE(f.menu.choose(TForm1::kServeItem));
  ASSERT_EQ(f.outputs.served.size(), 1u);
  EXPECT_EQ(f.outputs.served[0], f.form.state.survey);
  EXPECT_TRUE(f.fixture.dialogs.errors.empty());

  // The message is in Shift_JIS, like the window's other texts. It is expected through
  // ErrorBoxText(), so this test does not depend on how that function dresses a message.
  const base::Bytes message = testing_support::Sjis("ポート 8080 は使われています");
  f.outputs.serveError = message;
  EXPECT_TRUE(f.menu.choose(TForm1::kServeItem));
  EXPECT_EQ(f.outputs.served.size(), 1u);
  ASSERT_EQ(f.fixture.dialogs.errors.size(), 1u);
  EXPECT_EQ(f.fixture.dialogs.errors[0].message, base::ErrorBoxText(message));  // in the box's own style
  EXPECT_EQ(f.fixture.dialogs.errors[0].caption, f.form.application.title());
}

// The projected window follows the answers while they are served, and goes back to what the teacher had.
TEST(WindowMenu, ServingFollowsTheFolderUntilItEndsUnlessTheTeacherSaysOtherwise) {
  // The follow state is remembered when serving starts and put back when it ends. With
  // followedBefore true and nothing touched, it is on before, during and after. With false,
  // serving switches it on and the end switches it off again.
  struct Case {
    const char* what;
    bool followedBefore;
    bool turnedOffMeanwhile;
    bool followingAfter;
  };
  const Case cases[] = {
      {"not following before", false, false, false},
      {"following before", true, false, true},
      {"turned off while serving", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuFixture f;
    if (c.followedBefore) {
      // Choosing the item toggles it, and it is off at start-up, so one choice turns following on.
      EXPECT_TRUE(f.menu.choose(TForm1::kFollowItem));
    }
    EXPECT_TRUE(f.menu.choose(TForm1::kServeItem));
    // Holds in all three cases: serving turns following on if it was off and leaves it on if it
    // was on. A plain toggle would switch it off in the "following before" case.
    EXPECT_TRUE(f.form.following());
    EXPECT_TRUE(f.menu.item(TForm1::kFollowItem).checked);
    EXPECT_TRUE(f.menu.choose(TForm1::kServeItem));  // the dialog brought to the front: nothing changes
    EXPECT_EQ(f.outputs.served.size(), 1u);
    if (c.turnedOffMeanwhile) {
      // Serving has turned following on, so this toggle turns it off. The end of serving must then
      // leave it alone: an end that merely toggled would turn it on again.
      EXPECT_TRUE(f.menu.choose(TForm1::kFollowItem));
    }
    f.outputs.endServing();
    EXPECT_EQ(f.form.following(), c.followingAfter);
    EXPECT_EQ(f.menu.item(TForm1::kFollowItem).checked, c.followingAfter);
  }
}

TEST(WindowMenu, TheReportIsTheLastTallysSummaryWithItsTime) {
  MenuFixture f;
  // The clock is read on both sides of the click, so talliedAt can be checked as lying between the
  // two readings without knowing its exact value.
  const auto before = std::chrono::system_clock::now();
  f.form.Button1->click();
  const auto after = std::chrono::system_clock::now();
  ASSERT_TRUE(f.form.lastDocument());
  const tally::ResultDocument& report = *f.form.lastDocument();
  EXPECT_EQ(report.figures.title, testing_support::Sjis("給食アンケート"));
  EXPECT_EQ(report.figures.description, testing_support::Sjis("今月の給食について"));
  EXPECT_EQ(report.figures.respondents, 8u);
  // The size is asserted before the questions are indexed. Of the eight respondents, five are
  // counted in the second row of the first question, and the second question lists only four
  // answers, so that list does not hold one entry per respondent.
  ASSERT_EQ(report.figures.questions.size(), 3u);
  EXPECT_EQ(report.figures.questions[0].rows.at(1).count, 5);
  EXPECT_EQ(report.figures.questions[1].answers.size(), 4u);
  EXPECT_GE(report.talliedAt, before);
  EXPECT_LE(report.talliedAt, after);

  // A second tally with one more answer file reports nine respondents, not the eight of the first.
  f.fixture.folder.write("data/8.ans", LunchAnswers(3, "ふつう"));
  // The document is asked for again after this click, because `report` was bound to the one from
  // the first tally.
  f.form.Button1->click();
  ASSERT_TRUE(f.form.lastDocument());
  EXPECT_EQ(f.form.lastDocument()->figures.respondents, 9u);
}

TEST(WindowMenu, ItemsNotOfferedDoNothing) {
  MenuFixture f;
  // A path is scripted although no save should run, so that a save that did run would not pass for
  // a cancelled dialog.
  f.outputs.chosenPath = (f.fixture.folder.path() / "x.pdf").string();
  EXPECT_FALSE(f.menu.choose(TForm1::kPrintItem));
  EXPECT_FALSE(f.menu.choose(TForm1::kSavePdfItem));
  EXPECT_FALSE(f.menu.choose(TForm1::kCombineItem));
  // Combining would begin by asking for a folder, so an untouched folder picker shows that the
  // item did not even start.
  EXPECT_TRUE(f.fixture.dialogs.folderPickerStarts.empty());
  EXPECT_TRUE(f.outputs.printed.empty());
  EXPECT_TRUE(f.outputs.proposed.empty());
  EXPECT_TRUE(f.fixture.dialogs.errors.empty());
  // Copying the window is offered before any tally.
  EXPECT_TRUE(f.menu.choose(TForm1::kCopyWindowItem));
  EXPECT_EQ(f.outputs.copies, 1);
}

// Eight respondents alone could come from any run over the same files; the equal talliedAt ties
// the printed report to the one the window keeps.
TEST(WindowMenu, PrintingHandsOverTheOfferedReport) {
  MenuFixture f;
  f.form.Button1->click();
  EXPECT_TRUE(f.menu.choose(TForm1::kPrintItem));
  ASSERT_EQ(f.outputs.printed.size(), 1u);
  EXPECT_EQ(f.outputs.printed[0].figures.respondents, 8u);
  EXPECT_EQ(f.outputs.printed[0].talliedAt, f.form.lastDocument()->talliedAt);
  // Printing to a file proposes what saving proposes.
  ASSERT_EQ(f.outputs.printProposed.size(), 1u);
  // The proposal is a full path in the current directory, not a bare file name, so the dialog does
  // not choose the folder by itself.
  EXPECT_EQ(f.outputs.printProposed[0], (std::filesystem::current_path() / "集計レポート.pdf").string());
}

// Runs the save twice on the same tally: first with no chosenPath, which the scripted dialog
// treats as cancelling, then with a path. The cancelled run still returns true and still makes its
// proposal.
TEST(WindowMenu, SavingProposesTheReportBesideTheResultsFileAndWritesWhereTheUserChose) {
  MenuFixture f;
  f.form.Button1->click();
  // Cancelled: nothing is written.
  EXPECT_TRUE(f.menu.choose(TForm1::kSavePdfItem));
  ASSERT_EQ(f.outputs.proposed.size(), 1u);
  EXPECT_EQ(f.outputs.proposed[0], (std::filesystem::current_path() / "集計レポート.pdf").string());
  EXPECT_TRUE(f.outputs.written.empty());

  // The folder need not exist: the scripted outputs record the path and the report instead of
  // creating a file.
  f.outputs.chosenPath = "/somewhere/else.pdf";
  EXPECT_TRUE(f.menu.choose(TForm1::kSavePdfItem));
  ASSERT_EQ(f.outputs.written.size(), 1u);
  EXPECT_EQ(f.outputs.written[0].path, "/somewhere/else.pdf");
  EXPECT_EQ(f.outputs.written[0].report.figures.respondents, 8u);
  EXPECT_TRUE(f.fixture.dialogs.errors.empty());
}

// Saving and copying tell that they were done, by a sign that asks for nothing; a cancelled or failed save
// tells nothing of the kind.
TEST(WindowMenu, SavingAndCopyingGiveASignThatTheyWereDone) {
  MenuFixture f;
  f.form.Button1->click();
  EXPECT_TRUE(f.menu.choose(TForm1::kSavePdfItem));  // cancelled
  // Stays in force for every later write until reset() below, so the failing save and the
  // successful one differ in this setting and in the path.
  f.outputs.writeError = base::ErrorCode::DiskFull;
  f.outputs.chosenPath = "/somewhere/full.pdf";
  EXPECT_TRUE(f.menu.choose(TForm1::kSavePdfItem));
  EXPECT_EQ(f.fixture.dialogs.errors.size(), 1u);
  EXPECT_TRUE(f.fixture.dialogs.done.empty());

  f.outputs.writeError.reset();
  f.outputs.chosenPath = "/somewhere/集計レポート.pdf";
  EXPECT_TRUE(f.menu.choose(TForm1::kSavePdfItem));
  ASSERT_EQ(f.fixture.dialogs.done.size(), 1u);
  // The sign names the file without its folder: "/somewhere/集計レポート.pdf" is told as "集計レポート.pdf".
  EXPECT_EQ(testing_support::Utf8FromSjis(f.fixture.dialogs.done[0]), "レポートを「集計レポート.pdf」に保存しました。");

  EXPECT_TRUE(f.menu.choose(TForm1::kCopyWindowItem));
  ASSERT_EQ(f.fixture.dialogs.done.size(), 2u);
  EXPECT_EQ(f.fixture.dialogs.done[1], window::texts::kCopiedWindow);
  // The signs are collected in `done`, apart from the information boxes, so this shows that no box
  // was opened in addition.
  EXPECT_TRUE(f.fixture.dialogs.informations.empty());
}

TEST(WindowMenu, APdfThatCannotBeWrittenIsToldInTheErrorBox) {
  MenuFixture f;
  f.form.Button1->click();
  f.outputs.chosenPath = "/somewhere/else.pdf";
  f.outputs.writeError = base::ErrorCode::DiskFull;
  f.menu.choose(TForm1::kSavePdfItem);
  ASSERT_EQ(f.fixture.dialogs.errors.size(), 1u);
  EXPECT_EQ(f.fixture.dialogs.errors[0].caption, window::texts::kAppTitle);
  // The file and what was saved, then the system's reason.
  EXPECT_EQ(testing_support::Utf8FromSjis(f.fixture.dialogs.errors[0].message),
            "レポートを「else.pdf」に保存できませんでした。\rディスクがいっぱいです.");
  // The report stays offered: the user may save it elsewhere.
  EXPECT_TRUE(f.reportOffered());
}

}  // namespace

// The workbook is proposed beside the results file and written from the run's respondents; a cancelled
// dialog writes nothing, a failed write is told in the error box and leaves the item offered.
TEST(WindowMenu, SavingTheWorkbookProposesItInTheSurveyFolderAndTellsWhatBecameOfIt) {
  MenuFixture f;
  EXPECT_FALSE(f.menu.choose(TForm1::kSaveWorkbookItem));  // greyed out before a tally
  f.form.Button1->click();
  // No chosenPath is set yet, so this is the cancelled dialog: one proposal is recorded and no
  // workbook.
  EXPECT_TRUE(f.menu.choose(TForm1::kSaveWorkbookItem));
  ASSERT_EQ(f.outputs.workbookProposed.size(), 1u);
  EXPECT_EQ(f.outputs.workbookProposed[0], (std::filesystem::current_path() / "集計表.xlsx").string());
  EXPECT_TRUE(f.outputs.workbooks.empty());

  f.outputs.chosenPath = "/somewhere/full.xlsx";
  f.outputs.writeError = base::ErrorCode::DiskFull;
  EXPECT_TRUE(f.menu.choose(TForm1::kSaveWorkbookItem));
  ASSERT_EQ(f.fixture.dialogs.errors.size(), 1u);
  EXPECT_EQ(testing_support::Utf8FromSjis(f.fixture.dialogs.errors[0].message),
            "集計表を「full.xlsx」に保存できませんでした。\rディスクがいっぱいです.");
  EXPECT_TRUE(f.fixture.dialogs.done.empty());
  EXPECT_TRUE(f.reportOffered());

  // The same window and the same tally are used again after the failure, so a disk error must not
  // have cost the user the results.
  f.outputs.writeError.reset();
  f.outputs.chosenPath = "/somewhere/集計表.xlsx";
  EXPECT_TRUE(f.menu.choose(TForm1::kSaveWorkbookItem));
  ASSERT_EQ(f.outputs.workbooks.size(), 1u);
  EXPECT_EQ(f.outputs.workbooks[0].path, "/somewhere/集計表.xlsx");
  EXPECT_EQ(f.outputs.workbooks[0].report.figures.respondents, 8u);
  // One row for each respondent, matching the count in the figures: the workbook gets the
  // individual answers as well as the summary.
  EXPECT_EQ(f.outputs.workbooks[0].respondentRows, 8u);
  ASSERT_EQ(f.fixture.dialogs.done.size(), 1u);
  EXPECT_EQ(testing_support::Utf8FromSjis(f.fixture.dialogs.done[0]), "集計表を「集計表.xlsx」に保存しました。");
}

// Whatever the save dialog was given, no save of the window's replaces or makes a file its tally reads or
// writes: a box names the file and what it is, and nothing is written.
TEST(WindowMenu, NoSaveReplacesWhatTheTallyReadsOrWrites) {
  // One way of saving: the menu steps that lead to it, the opening words of its error message, and
  // how many files the scripted outputs recorded for it. The PDF and the cross table both count
  // `written`, as both end up as PDFs.
  struct Save {
    const char* name;
    std::function<void(MenuFixture&)> choose;
    const char* prefix;
    std::function<std::size_t(const ScriptedOutputs&)> written;
  };
  const Save saves[] = {
      {"PDF", [](MenuFixture& f) { f.menu.choose(TForm1::kSavePdfItem); }, "レポートを「",
       [](const ScriptedOutputs& o) { return o.written.size(); }},
      {"workbook", [](MenuFixture& f) { f.menu.choose(TForm1::kSaveWorkbookItem); }, "集計表を「",
       [](const ScriptedOutputs& o) { return o.workbooks.size(); }},
      {"cross table",
       [](MenuFixture& f) {
         // The callback has to be set before the item is chosen, because it stands in for the user
         // pressing save inside the dialog. The dialog's own save thus meets the same refusal as
         // the menu's.
         f.outputs.onCrossTables = [](window::CrossTableDialog& dialog) { dialog.savePdf(); };
         f.menu.choose(TForm1::kCrossItem);
       },
       "クロス集計を「", [](const ScriptedOutputs& o) { return o.written.size(); }},
  };
  struct Case {
    std::string chosen;
    std::string told;  // after the file's name
  };
  // Comparing path texts would not pass these cases: the same answer file is reached through "..",
  // a symbolic link and a hard link. "data/new.ans" does not exist yet, but is refused because a
  // later tally would read it as an answer file.
  const Case cases[] = {
      {"data/3.ans", "」には保存できません。\r集計で読む回答ファイルには保存しません."},
      {"data/../data/3.ans", "」には保存できません。\r集計で読む回答ファイルには保存しません."},
      {"linked.pdf", "」には保存できません。\r集計で読む回答ファイルには保存しません."},
      {"hard.pdf", "」には保存できません。\r集計で読む回答ファイルには保存しません."},
      {"data/new.ans", "」には保存できません。\r集計で読む回答ファイルには保存しません."},
      {"data/data0.txt", "」には保存できません。\r集計で読むアンケートの定義ファイルには保存しません."},
      {"集計結果.csv", "」には保存できません。\r集計で書く集計結果.csvには保存しません."},
  };
  for (const Save& save : saves) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(save.name) + " as " + c.chosen);
      MenuFixture f;
      // The tally runs first because the save items are disabled without it, and because it
      // creates the results file that is read below.
      f.form.Button1->click();
      const std::filesystem::path folder = f.fixture.folder.path();
      // A relative link target is resolved from the folder holding the link, so "data/1.ans" means
      // the one in the survey folder. The hard link has no target to follow; only the identity of
      // the file gives it away.
      std::filesystem::create_symlink("data/1.ans", folder / "linked.pdf");
      std::filesystem::create_hard_link(folder / "data/2.ans", folder / "hard.pdf");
      const std::string answer = f.fixture.folder.read("data/3.ans");
      const std::string results = f.fixture.folder.read("集計結果.csv");
      f.outputs.chosenPath = (folder / c.chosen).string();
      save.choose(f);
      const std::string name = std::filesystem::path(c.chosen).filename().string();
      ASSERT_EQ(f.fixture.dialogs.errors.size(), 1u);
      // The message uses the name the user chose, not the file behind it. For the PDF and
      // "data/../data/3.ans" it starts with "レポートを「3.ans」"; for "linked.pdf" it names linked.pdf,
      // not 1.ans.
      EXPECT_EQ(testing_support::Utf8FromSjis(f.fixture.dialogs.errors[0].message), save.prefix + name + c.told);
      EXPECT_EQ(save.written(f.outputs), 0u);
      EXPECT_TRUE(f.fixture.dialogs.done.empty());
      EXPECT_EQ(f.fixture.folder.read("data/3.ans"), answer);
      EXPECT_EQ(f.fixture.folder.read("集計結果.csv"), results);
      EXPECT_FALSE(f.fixture.folder.exists("data/new.ans"));
      EXPECT_TRUE(f.reportOffered());
    }
    // Beside them, and on a device, it is saved.
    for (const std::string chosen : {"data/report.pdf", "/dev/null"}) {
      SCOPED_TRACE(std::string(save.name) + " as " + chosen);
      MenuFixture f;
      f.form.Button1->click();
      // "data/report.pdf" lies among the answer files, so it is the kind of file that is refused
      // and not the folder. The device path is absolute and is passed on unchanged.
      f.outputs.chosenPath = chosen.starts_with('/') ? chosen : (f.fixture.folder.path() / chosen).string();
      save.choose(f);
      EXPECT_TRUE(f.fixture.dialogs.errors.empty());
      EXPECT_EQ(save.written(f.outputs), 1u);
    }
  }
}

namespace {

// "アンケートを編集…" is there only where the program offers the editor, last, and offered from the start:
// it hands the editor the window's own start folder.
TEST(WindowMenu, OffersTheSurveyEditorOnItsFolderWhereTheProgramHasIt) {
  MenuFixture f;
  // The editor's index equals the count without it, so adding it puts it last and leaves the other
  // items' indices as they were.
  ASSERT_EQ(f.menu.count(), TForm1::kEditSurveyItem);
  std::vector<std::string> edited;
  f.form.setSurveyEditing([&edited](const survey::SurveyFolder& folder) { edited.push_back(folder.start().path()); });
  ASSERT_EQ(f.menu.count(), TForm1::kEditSurveyItem + 1);
  EXPECT_EQ(f.menu.item(TForm1::kEditSurveyItem).text, window::texts::kEditSurveyItem);
  EXPECT_TRUE(f.menu.item(TForm1::kEditSurveyItem).enabled);
  // No tally has run, so the editor is offered while the report is not; the call also checks the
  // new item's enabled flag against the form.
  EXPECT_FALSE(f.reportOffered());
  EXPECT_TRUE(f.menu.choose(TForm1::kEditSurveyItem));
  ASSERT_EQ(edited.size(), 1u);
  EXPECT_EQ(edited[0], window::StartFolderOf(f.form.state).start().path());
  // Setting the editing function a second time must not append a second item, so the count stays
  // at nine.
  f.form.setSurveyEditing([](const survey::SurveyFolder&) {});
  EXPECT_EQ(f.menu.count(), TForm1::kEditSurveyItem + 1);  // added once
}

}  // namespace
