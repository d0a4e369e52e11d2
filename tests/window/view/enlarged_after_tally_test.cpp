// The enlarged view and the tally run: a run that ends while the enlarged view shows redraws it from the
// panels it has just updated; a run that ends in the overview leaves the enlarged panel alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/sjis.h"
#include "window/view/surveys.h"

namespace {

using testing_support::FormFixture;
using testing_support::Sjis;

// An answer file for the mixed survey: question 1's three values, question 2's answer, question 3's
// five values and question 4's answer.
std::string Answers(const std::string& name, const std::string& q1, const std::string& q2, const std::string& q4) {
  std::string text = "PC\n" + name + "\n[Q1R]\n";
  for (char value : q1) text += std::string(1, value) + "\n";
  text += "[Q2T]\n" + q2 + "\n[Q3C]\n0\n0\n0\n0\n1\n[Q4T]\n" + q4 + "\n[END]\n";
  return Sjis(text);
}

class EnlargedAfterTally : public ::testing::Test {
 protected:
  void SetUp() override { form = &fx.start(view_tests::MixedSurvey()); }
  void answers(const std::string& file, const std::string& text) { fx.folder.write("data/" + file, text); }
  void removeAnswers(const std::string& file) { std::filesystem::remove(fx.folder.path() / "data" / file); }

  FormFixture fx;
  window::TForm1* form = nullptr;
};

TEST_F(EnlargedAfterTally, FreeTextListHoldsExactlyTheNewAnswers) {
  answers("1.ans", Answers("A", "100", "古い答え", ""));
  form->Button1->click();
  form->Button3->click();
  form->Button5->click();  // question 2, free text
  ASSERT_EQ(form->ListBox11->items(), std::vector<std::string>{Sjis("古い答え")});

  removeAnswers("1.ans");
  answers("2.ans", Answers("B", "010", "新しい答え", ""));
  answers("3.ans", Answers("C", "010", "もう一つ", ""));
  form->Button1->click();
  EXPECT_TRUE(fx.dialogs.errors.empty());
  EXPECT_TRUE(form->ListBox11->visible());
  EXPECT_EQ(form->ListBox11->items(), (std::vector<std::string>{Sjis("新しい答え"), Sjis("もう一つ")}));
}

TEST_F(EnlargedAfterTally, ChoiceRowsFollowTheLatestCountsAndDropTheirBarsAtZero) {
  answers("1.ans", Answers("A", "100", "", ""));
  answers("2.ans", Answers("B", "010", "", ""));
  form->Button3->click();
  form->Button1->click();
  EXPECT_EQ(form->enlargedPanel().count[0]->text(), Sjis("1人"));
  EXPECT_EQ(form->enlargedPanel().bar[1]->text(), " ");
  EXPECT_TRUE(form->enlargedPanel().bar[0]->visible());
  EXPECT_TRUE(form->enlargedPanel().bar[1]->visible());

  // Choice 1 is no longer picked: its row shows neither the old count nor a bar.
  removeAnswers("1.ans");
  answers("3.ans", Answers("C", "010", "", ""));
  form->Button1->click();
  EXPECT_EQ(form->enlargedPanel().count[0]->text(), "");
  EXPECT_FALSE(form->enlargedPanel().bar[0]->visible());
  EXPECT_EQ(form->enlargedPanel().count[1]->text(), Sjis("2人"));
  EXPECT_EQ(form->enlargedPanel().bar[1]->text(), "  ");
}

TEST_F(EnlargedAfterTally, RunInTheOverviewLeavesTheEnlargedPanelUntilItIsShownAgain) {
  form->Button3->click();
  form->Button3->click();
  answers("1.ans", Answers("A", "001", "", ""));
  form->Button1->click();
  EXPECT_EQ(form->enlargedPanel().count[2]->text(), "");
  EXPECT_FALSE(form->enlargedPanel().bar[2]->visible());

  form->Button3->click();
  EXPECT_EQ(form->enlargedPanel().count[2]->text(), Sjis("1人"));
  EXPECT_TRUE(form->enlargedPanel().bar[2]->visible());
}

TEST_F(EnlargedAfterTally, RunStoppedByAnErrorDoesNotRedraw) {
  form->Button3->click();
  answers("1.ans", Answers("A", "100", "", ""));
  form->Button1->click();
  ASSERT_EQ(form->enlargedPanel().count[0]->text(), Sjis("1人"));

  // Question 1's section is complete; question 3's holds a value that is no whole number.
  answers("2.ans", Sjis("PC\nB\n[Q1R]\n1\n0\n0\n[Q2T]\n\n[Q3C]\nx\n[END]\n"));
  form->Button1->click();
  ASSERT_EQ(fx.dialogs.errors.size(), 1u);
  // The hidden panel counts both files; the enlarged panel still shows the last drawing.
  EXPECT_EQ(form->panel(1).count[0]->text(), Sjis("2人"));
  EXPECT_EQ(form->enlargedPanel().count[0]->text(), Sjis("1人"));
  form->Button5->click();
  form->Button4->click();
  EXPECT_EQ(form->enlargedPanel().count[0]->text(), Sjis("2人"));
}

}  // namespace
