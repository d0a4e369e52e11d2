// The cross table dialog on headless controls: offered with the report, its two lists of the tally's choice
// questions, the table following the picks, and the table printed and saved as the menu's report is.
#include "window/app/cross_table_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/errors.h"
#include "support/form_fixture.h"
#include "support/lunch_survey.h"
#include "support/scripted_outputs.h"
#include "support/sjis.h"
#include "window/app/window_texts.h"

namespace {

using testing_support::FormFixture;
using testing_support::ScriptedOutputs;
using testing_support::Utf8FromSjis;
using window::CrossTableDialog;
using window::TForm1;

// The window on the lunch survey with eight answers written but not yet tallied, so a test clicks
// Button1 when it needs a report. fixture is declared before form and menu because both references
// are bound to objects inside it.
struct DialogFixture {
  FormFixture fixture;
  ScriptedOutputs outputs;
  TForm1& form;
  toolkit::Menu& menu;

  DialogFixture() : form(*fixture.form), menu(fixture.form->PopupMenu1) {
    form.setOutputs(&outputs);
    fixture.start(testing_support::LunchSurvey());
    testing_support::WriteEightLunchAnswers(fixture.folder);
  }
  // Opens the dialog from the menu and does `steps` in it.
  void inDialog(const std::function<void(CrossTableDialog&)>& steps) {
    // The steps wait in outputs and run while the menu's choice has the dialog open, so they are
    // over when choose returns. A null function opens the dialog without doing anything in it.
    outputs.onCrossTables = steps;
    EXPECT_TRUE(menu.choose(TForm1::kCrossItem));
  }
};

// Converted so the texts compare with this file's UTF-8 literals.
std::vector<std::string> Utf8(const std::vector<base::Bytes>& texts) {
  std::vector<std::string> utf8;
  for (const base::Bytes& text : texts) utf8.push_back(Utf8FromSjis(text));
  return utf8;
}

TEST(CrossTableDialog, TheMenuOffersItWhenItOffersThePrintItem) {
  DialogFixture f;
  EXPECT_EQ(f.menu.item(TForm1::kCrossItem).text, window::texts::kCrossItem);
  EXPECT_FALSE(f.menu.item(TForm1::kCrossItem).enabled);
  EXPECT_FALSE(f.menu.choose(TForm1::kCrossItem));
  EXPECT_EQ(f.outputs.crossDialogs, 0) << "no dialog before a tally";
  f.form.Button1->click();
  EXPECT_TRUE(f.menu.item(TForm1::kCrossItem).enabled);
  f.inDialog(nullptr);
  EXPECT_EQ(f.outputs.crossDialogs, 1);
  // The bad value makes the second tally stop, which must also withdraw the items that the first,
  // good tally had enabled.
  f.fixture.folder.write("data/9.ans", testing_support::LunchAnswers(1, "", "x"));
  f.form.Button1->click();  // stopped at the bad value
  EXPECT_FALSE(f.menu.item(TForm1::kPrintItem).enabled);
  EXPECT_FALSE(f.menu.item(TForm1::kCrossItem).enabled);
}

TEST(CrossTableDialog, ListsTheChoiceQuestionsAndFollowsThePicks) {
  DialogFixture f;
  f.form.Button1->click();
  f.inDialog([](CrossTableDialog& dialog) {
    // The second question is left out, so list positions differ from question numbers: position 1
    // is question 3.
    EXPECT_EQ(Utf8(dialog.questions()),
              (std::vector<std::string>{"第1問目 給食はおいしいですか？", "第3問目 好きな献立は？"}));
    EXPECT_EQ(dialog.rowsPick(), 0u);
    EXPECT_EQ(dialog.columnsPick(), 1u);
    EXPECT_EQ(Utf8(dialog.heads()), (std::vector<std::string>{"", "回答者数", "カレー", "うどん", "無回答"}));
    const auto rows = dialog.rows();
    // Four choices and the no-answer row.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(Utf8(rows[0]),
              (std::vector<std::string>{"とてもおいしい", "3人", "3人（100.0%）", "0人（0.0%）", "0人（0.0%）"}));
    // Percentages are of the row's respondents: 5 of 5 and 3 of 5. They add up to more than 100
    // because a respondent can tick both dishes.
    EXPECT_EQ(Utf8(rows[1]),
              (std::vector<std::string>{"おいしい", "5人", "5人（100.0%）", "3人（60.0%）", "0人（0.0%）"}));
    // Nobody is in this row: the shares read 0.0% instead of dividing by zero.
    EXPECT_EQ(Utf8(rows[4]), (std::vector<std::string>{"無回答", "0人", "0人（0.0%）", "0人（0.0%）", "0人（0.0%）"}));

    // Between these two picks question 3 stands on both sides, which the dialog accepts.
    dialog.pickRows(1);
    dialog.pickColumns(0);
    EXPECT_EQ(dialog.table().rowQuestion, 3);
    EXPECT_EQ(dialog.table().columnQuestion, 1);
    EXPECT_EQ(Utf8(dialog.heads()), (std::vector<std::string>{"", "回答者数", "とてもおいしい", "おいしい", "ふつう",
                                                              "おいしくない", "無回答"}));
    // The same three people as in the 60.0% cell above, now measured against the 3 who chose udon:
    // 3 of 3.
    EXPECT_EQ(Utf8(dialog.rows()[1]), (std::vector<std::string>{"うどん", "3人", "0人（0.0%）", "3人（100.0%）",
                                                                "0人（0.0%）", "0人（0.0%）", "0人（0.0%）"}));
    dialog.pickColumns(7);  // no such item: the table stays
    EXPECT_EQ(dialog.table().columnQuestion, 1);
  });
}

TEST(CrossTableDialog, PrintsAndSavesTheTableAloneBesideTheResultsFile) {
  DialogFixture f;
  f.form.Button1->click();
  const std::string proposed = (std::filesystem::current_path() / "クロス集計.pdf").string();
  f.inDialog([&](CrossTableDialog& dialog) {
    // The columns stay at their starting position 1, so the table crosses question 3 with itself,
    // as the checks on printed.crosses expect.
    dialog.pickRows(1);
    dialog.print();
    f.outputs.chosenPath = "/somewhere/full.pdf";
    f.outputs.writeError = base::ErrorCode::DiskFull;
    dialog.savePdf();  // told in the error box; the dialog stays
    // Without the reset the second save would fail too and no file would be recorded as written.
    f.outputs.writeError.reset();
    f.outputs.chosenPath = "/somewhere/表.pdf";
    dialog.savePdf();
  });
  ASSERT_EQ(f.outputs.printed.size(), 1u);
  EXPECT_EQ(f.outputs.printProposed[0], proposed);
  const tally::ResultDocument& printed = f.outputs.printed[0];
  EXPECT_TRUE(printed.crossesOnly);
  ASSERT_EQ(printed.crosses.size(), 1u);
  EXPECT_EQ(printed.crosses[0].rowQuestion, 3);
  EXPECT_EQ(printed.crosses[0].columnQuestion, 3);
  EXPECT_EQ(printed.figures.respondents, 8u);

  // Both saves asked for a path, but the failed one left an error box and no entry in written.
  EXPECT_EQ(f.outputs.proposed, (std::vector<std::string>{proposed, proposed}));
  EXPECT_EQ(f.fixture.dialogs.errors.size(), 1u);
  ASSERT_EQ(f.outputs.written.size(), 1u);
  EXPECT_EQ(f.outputs.written[0].path, "/somewhere/表.pdf");
  EXPECT_TRUE(f.outputs.written[0].report.crossesOnly);
  ASSERT_EQ(f.fixture.dialogs.done.size(), 1u);
  EXPECT_EQ(Utf8FromSjis(f.fixture.dialogs.done[0]), "クロス集計を「表.pdf」に保存しました。");

  // The menu's own report stays the whole report, without tables.
  f.menu.choose(TForm1::kPrintItem);
  ASSERT_EQ(f.outputs.printed.size(), 2u);
  EXPECT_FALSE(f.outputs.printed[1].crossesOnly);
  EXPECT_TRUE(f.outputs.printed[1].crosses.empty());
}

}  // namespace
