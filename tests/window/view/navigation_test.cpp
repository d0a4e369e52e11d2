// Switching between the overview and the enlarged view, and stepping with previous/next.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/sjis.h"
#include "window/app/window_texts.h"
#include "window/view/surveys.h"

namespace {

using testing_support::FormFixture;
using testing_support::Sjis;

// Clicks through the form's two views and compares what it shows with fx.state.CurrentQuestion,
// the question number that the form's handlers change and the tests read. Button3 toggles between
// the views, while Button5 and Button4 step forward and back in the enlarged one. Each test starts
// its form through a FormFixture. ExpectOverview and ExpectEnlarged describe a whole view, so what
// should be hidden is checked along with what should show.
std::string Caption(int q) { return Sjis("第" + std::to_string(q) + "問目"); }

// Checks all ten panels, not only the defined ones: with 3 questions, panels 1 to 3 must show and
// 4 to 10 must be hidden. With 0, no panel may show.
void ExpectOverview(const window::TForm1& form, int questions) {
  EXPECT_EQ(form.Button3->text(), window::texts::kOverviewCaption);
  for (int q = 1; q <= 10; ++q) EXPECT_EQ(form.panel(q).box->visible(), q <= questions) << "panel " << q;
  EXPECT_FALSE(form.GroupBox11->visible());
  EXPECT_FALSE(form.Button4->visible());
  EXPECT_FALSE(form.Button5->visible());
}

// Button6 is checked here only, so ExpectOverview passes whatever its state.
void ExpectEnlarged(const window::TForm1& form) {
  EXPECT_EQ(form.Button3->text(), window::texts::kEnlargedCaption);
  for (int q = 1; q <= 10; ++q) EXPECT_FALSE(form.panel(q).box->visible()) << "panel " << q;
  EXPECT_TRUE(form.GroupBox11->visible());
  EXPECT_TRUE(form.Button4->visible());
  EXPECT_TRUE(form.Button5->visible());
  EXPECT_FALSE(form.Button6->visible());
}

// The length of each list is the number of clicks, and the second list continues from where the
// first ended. With 3 questions, four clicks forward give 2, 3, 3, 3, and three back from there
// give 2, 1, 1, so both ends are pushed against.
struct NavigationCase {
  int questions;
  std::vector<int> afterNext;      // CurrentQuestion after each "次へ" from question 1
  std::vector<int> afterPrevious;  // then after each "前へ"
};

// GoogleTest finds this by argument-dependent lookup and prints it for the parameter in place of
// the struct's raw bytes.
void PrintTo(const NavigationCase& c, std::ostream* out) { *out << c.questions << " questions"; }

class Navigation : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(Navigation, StepsWithinTheDefinedQuestionsAndRedrawsEveryTime) {
  const NavigationCase& c = GetParam();
  FormFixture fx;
  window::TForm1& form = fx.start(view_tests::ChoiceSurvey(c.questions));
  ExpectOverview(form, c.questions);

  form.Button3->click();
  ExpectEnlarged(form);
  EXPECT_EQ(fx.state.CurrentQuestion, 1);
  EXPECT_EQ(form.GroupBox11->text(), Caption(1));

  auto step = [&](toolkit::Button* button, int expected) {
    // Spoil the drawn caption and wording: only a redraw puts them back, also when the number stays.
    form.GroupBox11->setText("stale");
    form.Lbl110->setText("stale");
    button->click();
    EXPECT_EQ(fx.state.CurrentQuestion, expected);
    EXPECT_EQ(form.GroupBox11->text(), Caption(expected));
    // The index is the question number itself, counted from 1. The case without questions reads
    // entry 1 here too.
    EXPECT_EQ(form.Lbl110->text(), fx.state.survey.questions[expected].text);
  };
  for (int expected : c.afterNext) step(form.Button5, expected);
  for (int expected : c.afterPrevious) step(form.Button4, expected);
  ExpectEnlarged(form);
  EXPECT_TRUE(fx.dialogs.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Surveys, Navigation,
                         ::testing::Values(
                             // No question: "次へ" reaches 2, finds no question and goes back to 1.
                             NavigationCase{0, {1, 1}, {1}}, NavigationCase{3, {2, 3, 3, 3}, {2, 1, 1}},
                             NavigationCase{10, {2, 3, 4, 5, 6, 7, 8, 9, 10, 10}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 1}}),
                         [](const auto& info) { return std::to_string(info.param.questions) + "Questions"; });

// Two steps from question 1 reach 3, and the switch to the overview must leave that number alone.
TEST(ViewSwitch, ReopensOnTheQuestionShownLast) {
  FormFixture fx;
  window::TForm1& form = fx.start(view_tests::ChoiceSurvey(5));
  form.Button3->click();
  form.Button5->click();
  form.Button5->click();
  form.Button3->click();
  ExpectOverview(form, 5);
  EXPECT_EQ(fx.state.CurrentQuestion, 3);

  // Spoiled while the group is hidden, so the caption can only be right again if opening the view
  // redraws it.
  form.GroupBox11->setText("stale");
  form.Button3->click();
  ExpectEnlarged(form);
  EXPECT_EQ(form.GroupBox11->text(), Caption(3));
  EXPECT_EQ(form.Lbl110->text(), Sjis("質問3"));
}

TEST(ViewSwitch, LeavesTheHeaderAndTheOtherCommandsAlone) {
  FormFixture fx;
  window::TForm1& form = fx.start(view_tests::ChoiceSurvey(2));
  form.LblSum->setText(Sjis("3人のデータを集計しました"));
  const std::vector<std::string> before = {form.Label1->text(), form.Label2->text(), form.LblSum->text()};

  // Two clicks go to the enlarged view and back, so the header is compared in both views.
  for (int i = 0; i < 2; ++i) {
    form.Button3->click();
    EXPECT_EQ((std::vector<std::string>{form.Label1->text(), form.Label2->text(), form.LblSum->text()}), before);
    EXPECT_TRUE(form.Label1->visible());
    EXPECT_TRUE(form.LblSum->visible());
    EXPECT_TRUE(form.Button1->visible());
    EXPECT_TRUE(form.Button2->visible());
    EXPECT_TRUE(form.Button3->visible());
  }
  ExpectOverview(form, 2);
}

TEST(ViewSwitch, OverviewBringsBackThePanelsOfDefinedQuestionsWithTheirLatestResults) {
  FormFixture fx;
  window::TForm1& form = fx.start(view_tests::ChoiceSurvey(9));
  form.Button3->click();
  // A tally run in the enlarged view updates the hidden panels.
  form.panel(9).count[0]->setText(Sjis("4人"));
  // The count is shown while its panel's box is hidden; the switch back must reveal the box
  // without resetting what is inside it.
  form.panel(9).count[0]->show();
  form.Button3->click();
  ExpectOverview(form, 9);
  EXPECT_EQ(form.panel(9).count[0]->text(), Sjis("4人"));
  EXPECT_TRUE(form.panel(9).count[0]->visible());
}

TEST(ViewSwitch, KeepsTheEnlargedContentsWhenSwitchingBack) {
  FormFixture fx;
  window::TForm1& form = fx.start(view_tests::ChoiceSurvey(3));
  form.Button3->click();
  form.Button5->click();
  form.Button3->click();
  EXPECT_EQ(form.GroupBox11->text(), Caption(2));
  EXPECT_EQ(form.Lbl110->text(), Sjis("質問2"));
  EXPECT_EQ(form.enlargedPanel().choice[0]->text(), Sjis("はい"));
}

TEST(ViewSwitch, AnyCaptionOtherThanTheOverviewsMeansTheEnlargedView) {
  FormFixture fx;
  window::TForm1& form = fx.start(view_tests::ChoiceSurvey(3));
  // One byte short of "１問ごと拡大表示": not the overview's caption, so the toggle goes back to it.
  form.Button3->setText(
      std::string(window::texts::kOverviewCaption.substr(0, window::texts::kOverviewCaption.size() - 1)));
  // Shown by hand because the form still stands in the overview: ExpectOverview can then pass only
  // if the click really hid the group.
  form.GroupBox11->show();
  form.Button3->click();
  ExpectOverview(form, 3);
}

TEST(ViewSwitch, WorksWhenTheDefinitionWasMissing) {
  FormFixture fx;
  window::TForm1& form = fx.startWithoutDefinition();
  ASSERT_EQ(fx.dialogs.errors.size(), 1u);
  form.Button3->click();
  ExpectEnlarged(form);
  form.Button5->click();
  EXPECT_EQ(fx.state.CurrentQuestion, 1);
  form.Button3->click();
  ExpectOverview(form, 0);
  // Still the one error from the start: neither switching nor stepping may report another.
  EXPECT_EQ(fx.dialogs.errors.size(), 1u);
}

}  // namespace
