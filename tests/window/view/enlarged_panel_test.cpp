// Drawing the enlarged panel from the question panel of CurrentQuestion. The tallied figures are set on
// the question panels directly, as the tally leaves them: count "N人" and a bar of N spaces, both shown,
// or both texts empty and hidden for a row without a count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/sjis.h"
#include "window/app/window_texts.h"
#include "window/view/surveys.h"

namespace {

using testing_support::FormFixture;
using testing_support::Sjis;

void ShowCount(window::QuestionPanel& panel, int row, int count) {
  const auto k = static_cast<std::size_t>(row - 1);
  panel.count[k]->setText(std::to_string(count) + Sjis("人"));
  panel.bar[k]->setText(std::string(static_cast<std::size_t>(count), ' '));
  panel.count[k]->show();
  panel.bar[k]->show();
}

std::vector<std::string> Items(const toolkit::ListBox& list) { return list.items(); }

std::vector<std::string> Texts(const std::array<toolkit::Label*, 5>& labels) {
  std::vector<std::string> texts;
  for (const toolkit::Label* label : labels) texts.push_back(label->text());
  return texts;
}

std::vector<bool> Shown(const std::array<toolkit::Label*, 5>& labels) {
  std::vector<bool> shown;
  for (const toolkit::Label* label : labels) shown.push_back(label->visible());
  return shown;
}

class EnlargedPanel : public ::testing::Test {
 protected:
  void SetUp() override { form = &fx.start(view_tests::MixedSurvey()); }
  void show(int question) {
    fx.state.CurrentQuestion = question;
    if (form->Button3->text() == window::texts::kOverviewCaption) {
      form->Button3->click();
    } else {
      form->Button6Click();
    }
  }

  FormFixture fx;
  window::TForm1* form = nullptr;
};

TEST_F(EnlargedPanel, ChoiceQuestionBeforeAnyTallyShowsChoicesWithoutCountsOrBars) {
  show(1);
  EXPECT_EQ(form->GroupBox11->text(), Sjis("第1問目"));
  EXPECT_EQ(form->Lbl110->text(), Sjis("どのメニュー？"));
  EXPECT_EQ(Texts(form->enlargedPanel().choice),
            (std::vector<std::string>{Sjis("定食A"), Sjis("定食B"), Sjis("麺類"), "", ""}));
  EXPECT_EQ(Texts(form->enlargedPanel().count), std::vector<std::string>(5, ""));
  EXPECT_EQ(Shown(form->enlargedPanel().bar), std::vector<bool>(5, false));
  EXPECT_FALSE(form->ListBox11->visible());
}

TEST_F(EnlargedPanel, TalliedChoiceQuestionShowsCountsAndBarsOfTheCountedRowsOnly) {
  ShowCount(form->panel(1), 2, 3);
  ShowCount(form->panel(1), 1, 1);
  show(1);
  EXPECT_EQ(Texts(form->enlargedPanel().count), (std::vector<std::string>{Sjis("1人"), Sjis("3人"), "", "", ""}));
  EXPECT_EQ(Texts(form->enlargedPanel().bar), (std::vector<std::string>{" ", "   ", "", "", ""}));
  EXPECT_EQ(Shown(form->enlargedPanel().bar), (std::vector<bool>{true, true, false, false, false}));
  // Choice and count labels are never hidden; a row without text simply shows nothing.
  EXPECT_EQ(Shown(form->enlargedPanel().choice), std::vector<bool>(5, true));
  EXPECT_EQ(Shown(form->enlargedPanel().count), std::vector<bool>(5, true));
}

TEST_F(EnlargedPanel, CopiesTextsOnlyNotVisibilityWidthOrColour) {
  window::QuestionPanel& p = form->panel(3);
  ShowCount(p, 4, 2);
  p.count[3]->hide();  // a hidden count label still hands over its text
  p.bar[3]->hide();
  p.bar[3]->setWidth(5);
  show(3);
  EXPECT_EQ(form->enlargedPanel().count[3]->text(), Sjis("2人"));
  EXPECT_TRUE(form->enlargedPanel().bar[3]->visible());
  EXPECT_TRUE(form->enlargedPanel().bar[3]->sizesToText());
  EXPECT_EQ(form->enlargedPanel().bar[3]->color(), toolkit::Color::Rgb(255, 0, 255));  // fuchsia
  EXPECT_EQ(form->enlargedPanel().bar[3]->font(), (toolkit::Font{toolkit::FontFace::FixedPitch, 35, false}));
}

TEST_F(EnlargedPanel, WordingComesFromTheQuestionTableNotThePanel) {
  form->panel(1).question->setText("changed on the panel");
  show(1);
  EXPECT_EQ(form->Lbl110->text(), Sjis("どのメニュー？"));
}

TEST_F(EnlargedPanel, LongBarIsCopiedUnscaled) {
  // 60 cells of 18 px run past the panel's right edge, where the panel cuts them; nothing wraps or scales.
  ShowCount(form->panel(1), 1, 60);
  show(1);
  EXPECT_EQ(form->enlargedPanel().bar[0]->text(), std::string(60, ' '));
  EXPECT_TRUE(form->enlargedPanel().bar[0]->visible());
  EXPECT_EQ(form->enlargedPanel().bar[0]->bounds().left, 176);
}

TEST_F(EnlargedPanel, FreeTextQuestionShowsItsAnswersInOrderWithRepeats) {
  for (const char* answer : {"おいしい", "量が多い", "おいしい"}) form->panel(2).answers->add(Sjis(answer));
  show(2);
  EXPECT_EQ(form->GroupBox11->text(), Sjis("第2問目"));
  EXPECT_EQ(form->Lbl110->text(), Sjis("ご意見"));
  EXPECT_TRUE(form->ListBox11->visible());
  EXPECT_EQ(Items(*form->ListBox11), (std::vector<std::string>{Sjis("おいしい"), Sjis("量が多い"), Sjis("おいしい")}));
}

TEST_F(EnlargedPanel, FreeTextQuestionWithoutAnswersShowsAnEmptyList) {
  show(4);
  EXPECT_TRUE(form->ListBox11->visible());
  EXPECT_EQ(form->ListBox11->count(), 0u);
}

// What one drawing leaves of the one before: choice -> free text -> choice -> free text -> free text.
TEST_F(EnlargedPanel, TransitionsBetweenChoiceAndFreeTextQuestions) {
  ShowCount(form->panel(1), 1, 2);
  ShowCount(form->panel(3), 5, 4);
  form->panel(2).answers->add(Sjis("答え2"));
  form->panel(4).answers->add(Sjis("答え4a"));
  form->panel(4).answers->add(Sjis("答え4b"));

  show(1);
  const std::vector<std::string> rowsOfQuestion1 = Texts(form->enlargedPanel().choice);

  form->Button5Click();  // to free-text question 2: the rows of question 1 stay underneath the list
  EXPECT_TRUE(form->ListBox11->visible());
  EXPECT_EQ(Items(*form->ListBox11), std::vector<std::string>{Sjis("答え2")});
  EXPECT_EQ(Texts(form->enlargedPanel().choice), rowsOfQuestion1);
  EXPECT_EQ(form->enlargedPanel().count[0]->text(), Sjis("2人"));
  EXPECT_EQ(Shown(form->enlargedPanel().bar), (std::vector<bool>{true, false, false, false, false}));

  form->Button5Click();  // to choice question 3: the list hides and keeps its items, every row is rewritten
  EXPECT_FALSE(form->ListBox11->visible());
  EXPECT_EQ(Items(*form->ListBox11), std::vector<std::string>{Sjis("答え2")});
  EXPECT_EQ(Texts(form->enlargedPanel().choice),
            (std::vector<std::string>{Sjis("スープ"), Sjis("サラダ"), Sjis("パン"), Sjis("ご飯"), Sjis("果物")}));
  EXPECT_EQ(Texts(form->enlargedPanel().count), (std::vector<std::string>{"", "", "", "", Sjis("4人")}));
  EXPECT_EQ(Shown(form->enlargedPanel().bar), (std::vector<bool>{false, false, false, false, true}));

  form->Button5Click();  // to free-text question 4: emptied and refilled
  EXPECT_TRUE(form->ListBox11->visible());
  EXPECT_EQ(Items(*form->ListBox11), (std::vector<std::string>{Sjis("答え4a"), Sjis("答え4b")}));

  form->panel(4).answers->clear();
  form->panel(4).answers->add(Sjis("新しい答え"));
  form->Button5Click();  // stays on 4 (the last question): free text to free text
  EXPECT_EQ(fx.state.CurrentQuestion, 4);
  EXPECT_EQ(Items(*form->ListBox11), std::vector<std::string>{Sjis("新しい答え")});
  EXPECT_EQ(Texts(form->enlargedPanel().choice)[0], Sjis("スープ"));

  form->Button4Click();  // back to choice question 3
  EXPECT_FALSE(form->ListBox11->visible());
  EXPECT_EQ(Texts(form->enlargedPanel().count)[4], Sjis("4人"));
}

TEST_F(EnlargedPanel, ChangesNoQuestionPanelNorTheView) {
  ShowCount(form->panel(1), 2, 3);
  show(1);
  form->Button6Click();
  EXPECT_EQ(fx.state.CurrentQuestion, 1);
  EXPECT_EQ(form->panel(1).count[1]->text(), Sjis("3人"));
  EXPECT_TRUE(form->GroupBox11->visible());
  EXPECT_EQ(form->Button3->text(), window::texts::kEnlargedCaption);
}

TEST(EnlargedCaption, TenthQuestionHasNoLeadingZero) {
  FormFixture fx;
  window::TForm1& form = fx.start(view_tests::ChoiceSurvey(10));
  form.Button3->click();
  for (int i = 0; i < 9; ++i) form.Button5->click();
  EXPECT_EQ(form.GroupBox11->text(), Sjis("第10問目"));
  EXPECT_EQ(form.Lbl110->text(), Sjis("質問10"));
  EXPECT_EQ(form.enlargedPanel().choice[1]->text(), Sjis("いいえ"));
}

TEST(EnlargedCaption, NoQuestionAtAllTakesTheChoicePathWithPanelOnesLabels) {
  FormFixture fx;
  window::TForm1& form = fx.start(Sjis("題\n説明\n\n質問ではない行\n"));
  form.Button3->click();
  EXPECT_EQ(form.GroupBox11->text(), Sjis("第1問目"));
  EXPECT_EQ(form.Lbl110->text(), "");
  EXPECT_FALSE(form.ListBox11->visible());
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(form.enlargedPanel().choice[k]->text(), form.panel(1).choice[k]->text());
    EXPECT_EQ(form.enlargedPanel().count[k]->text(), form.panel(1).count[k]->text());
    EXPECT_EQ(form.enlargedPanel().bar[k]->text(), form.panel(1).bar[k]->text());
  }
}

}  // namespace
