// Tooltips over the window's controls: the whole texts that the layout cuts off, each choice row's count
// and share of the respondents, and nothing where there is nothing more to tell.
#include "window/app/tooltips.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/lunch_survey.h"
#include "support/sjis.h"
#include "window/app/window_texts.h"

namespace {

using testing_support::FormFixture;
using testing_support::LunchAnswers;
using testing_support::Sjis;
using testing_support::Utf8FromSjis;

struct Tip {
  const char* control;
  const toolkit::Control* (*find)(const window::TForm1&);
  const char* expected;  // readable; empty: no tooltip
};

#define CONTROL(expr) #expr, [](const window::TForm1& f) -> const toolkit::Control* { return expr; }

void ExpectTips(const window::TForm1& form, const std::vector<Tip>& tips) {
  for (const Tip& tip : tips) {
    EXPECT_EQ(Utf8FromSjis(tip.find(form)->hint()), tip.expected) << tip.control;
  }
}

// The lunch survey, tallied over eight respondents: three find it very tasty, five tasty; all eight like
// curry, three udon; every other one wants more.
class ToolTips : public ::testing::Test {
 protected:
  void SetUp() override {
    form = &fx.start(testing_support::LunchSurvey());
    testing_support::WriteEightLunchAnswers(fx.folder);
  }
  void failingTally() {
    // Sorted last: counts question 1 (a ninth respondent), then stops at a value that is no whole number.
    fx.folder.write("data/9.ans", LunchAnswers(1, "", "x"));
    form->Button1->click();
    ASSERT_EQ(fx.dialogs.errors.size(), 1u);
  }
  FormFixture fx;
  window::TForm1* form = nullptr;
};

TEST_F(ToolTips, BeforeAnyTallyTheWholeTexts) {
  ExpectTips(*form, {
                        {CONTROL(f.Label1), "給食アンケート"},
                        {CONTROL(f.Label2), "今月の給食について"},
                        {CONTROL(f.LblSum), ""},
                        {CONTROL(f.panel(1).question), "給食はおいしいですか？"},
                        {CONTROL(&f.panel(1).choiceOf(1)), "とてもおいしい"},
                        {CONTROL(&f.panel(1).countOf(1)), ""},   // hidden
                        {CONTROL(&f.panel(1).choiceOf(5)), ""},  // empty
                        {CONTROL(f.panel(1).box), ""},           // no caption on panels 1 to 8
                    });
}

// Nothing on the window shows that it has a menu: the tally button, which leads to a report, tells of it
// and of its keys, before and after a tally alike.
TEST_F(ToolTips, TheTallyButtonTellsOfTheWindowsMenu) {
  const std::string expected = Utf8FromSjis(window::WrappedForReading(window::texts::kTallyButtonTip));
  EXPECT_NE(expected.find("右クリック"), std::string::npos);
  EXPECT_NE(expected.find("Ctrl+P"), std::string::npos);
  EXPECT_EQ(Utf8FromSjis(form->Button1->hint()), expected);
  form->Button1->click();
  EXPECT_EQ(Utf8FromSjis(form->Button1->hint()), expected);
  EXPECT_EQ(Utf8FromSjis(form->Button2->hint()), "");
}

TEST_F(ToolTips, AfterACompleteTallyEachRowTellsItsCountAndShare) {
  form->Button1->click();
  ASSERT_TRUE(fx.dialogs.errors.empty());
  ExpectTips(*form, {
                        {CONTROL(&f.panel(1).choiceOf(1)), "とてもおいしい：3人／8人（37.5%）"},  // cut at 80 pixels
                        {CONTROL(&f.panel(1).countOf(2)), "おいしい：5人／8人（62.5%）"},
                        {CONTROL(&f.panel(3).barOf(1)), "カレー：8人／8人（100.0%）"},
                        {CONTROL(&f.panel(3).barOf(2)), "うどん：3人／8人（37.5%）"},
                        {CONTROL(&f.panel(1).choiceOf(3)), "ふつう"},  // a zero row: no count shown, none told
                        {CONTROL(&f.panel(1).countOf(3)), ""},
                        {CONTROL(&f.panel(1).barOf(3)), ""},
                        {CONTROL(&f.panel(1).choiceOf(5)), ""},
                        {CONTROL(f.panel(2).answers), ""},       // its items have tooltips, the list none
                        {CONTROL(&f.panel(2).choiceOf(1)), ""},  // beneath the free-text answers
                        {CONTROL(&f.panel(2).countOf(1)), ""},
                        {CONTROL(&f.panel(4).choiceOf(1)), ""},  // panel of no question: hidden
                        {CONTROL(f.LblSum), ""},
                    });
}

// A choice question's tooltip ends in the base of its shares, from a tally that ended well only.
TEST_F(ToolTips, AChoiceQuestionTellsWhoAnsweredIt) {
  fx.folder.write("data/8.ans", LunchAnswers(0, "", "00"));  // a ninth respondent picks nothing
  ExpectTips(*form, {{CONTROL(f.panel(1).question), "給食はおいしいですか？"}});
  form->Button1->click();
  ASSERT_TRUE(fx.dialogs.errors.empty());
  ExpectTips(*form, {
                        {CONTROL(f.panel(1).question), "給食はおいしいですか？\n回答 8人　無回答 1人"},
                        {CONTROL(f.panel(2).question), "ひとことどうぞ"},  // free text: no base
                        {CONTROL(f.panel(3).question), "好きな献立は？\n回答 8人　無回答 1人"},
                        {CONTROL(f.panel(1).box), ""},
                    });
  form->Button3->click();
  form->Button5->click();
  form->Button5->click();
  ExpectTips(*form, {{CONTROL(f.enlargedPanel().question), "好きな献立は？\n回答 8人　無回答 1人"}});
  // A failed run leaves no whole tally to tell of.
  fx.folder.write("data/9.ans", LunchAnswers(1, "", "x"));
  form->Button1->click();
  ASSERT_EQ(fx.dialogs.errors.size(), 1u);
  ExpectTips(*form, {{CONTROL(f.enlargedPanel().question), "好きな献立は？"}});
}

TEST_F(ToolTips, AfterAFailedTallyCountsWithoutShare) {
  form->Button1->click();
  failingTally();
  ExpectTips(*form, {
                        {CONTROL(&f.panel(1).choiceOf(1)), "とてもおいしい：4人"},
                        {CONTROL(&f.panel(1).countOf(2)), "おいしい：5人"},
                        {CONTROL(&f.panel(3).barOf(1)), "カレー：8人"},  // its last complete section: the eighth file
                    });
  // The next run that ends well tells shares again.
  std::filesystem::remove(fx.folder.path() / "data/9.ans");
  form->Button1->click();
  ExpectTips(*form, {{CONTROL(&f.panel(1).choiceOf(1)), "とてもおいしい：3人／8人（37.5%）"}});
}

TEST_F(ToolTips, TheEnlargedViewTellsAlike) {
  form->Button1->click();
  form->Button3->click();
  ExpectTips(*form, {
                        {CONTROL(f.enlargedPanel().question), "給食はおいしいですか？\n回答 8人　無回答 0人"},
                        {CONTROL(&f.enlargedPanel().choiceOf(1)), "とてもおいしい：3人／8人（37.5%）"},
                        {CONTROL(&f.enlargedPanel().countOf(2)), "おいしい：5人／8人（62.5%）"},
                        {CONTROL(&f.enlargedPanel().barOf(1)), "とてもおいしい：3人／8人（37.5%）"},
                        {CONTROL(&f.enlargedPanel().choiceOf(3)), "ふつう"},
                        {CONTROL(&f.enlargedPanel().countOf(3)), ""},
                        {CONTROL(f.enlargedPanel().box), ""},    // "第1問目" is never cut
                        {CONTROL(&f.panel(1).choiceOf(1)), ""},  // the overview is hidden
                    });
  // A run that fails while the enlarged view shows leaves it undrawn: its counts, without a share.
  failingTally();
  ExpectTips(*form, {{CONTROL(&f.enlargedPanel().choiceOf(1)), "とてもおいしい：3人"}});
  form->Button5->click();  // the free-text question: its list covers the rows
  ExpectTips(*form,
             {{CONTROL(&f.enlargedPanel().choiceOf(1)), ""}, {CONTROL(f.enlargedPanel().question), "ひとことどうぞ"}});
}

TEST_F(ToolTips, PanelsNineAndTenTellTheirCaption) {
  std::string definition = "題\n説明\n\n";
  for (int q = 1; q <= 10; ++q) definition += "[T]質問" + std::to_string(q) + "\n";
  FormFixture ten;
  const window::TForm1& form = ten.start(Sjis(definition));
  EXPECT_EQ(Utf8FromSjis(form.panel(9).box->hint()), "質問9");
  EXPECT_EQ(Utf8FromSjis(form.panel(10).box->hint()), "質問10");
}

TEST(ToolTipsOfTenQuestions, PanelsNineAndTenTellTheirChoiceQuestionsBase) {
  std::string definition = "題\n説明\n\n";
  std::string answers = "PC\n名前\n";
  for (int q = 1; q <= 10; ++q) {
    definition += "[R]質問" + std::to_string(q) + "\nはい\nいいえ\n\n";
    answers += "[Q" + std::to_string(q) + "R]\n" + (q == 10 ? "0\n0\n" : "1\n0\n");
  }
  FormFixture ten;
  window::TForm1& form = ten.start(Sjis(definition));
  ten.folder.write("data/a.ans", Sjis(answers + "[END]\n"));
  form.Button1->click();
  ASSERT_TRUE(ten.dialogs.errors.empty());
  EXPECT_EQ(Utf8FromSjis(form.panel(9).box->hint()), "質問9\n回答 1人　無回答 0人");
  EXPECT_EQ(Utf8FromSjis(form.panel(10).box->hint()), "質問10\n回答 0人　無回答 1人");
}

TEST(ToolTipText, AFreeTextAnswerWrappedAtAReadableWidth) {
  struct Case {
    const char* what;
    std::string answer;
    std::vector<std::string> lines;
  };
  std::string jp30, jp10;
  for (int i = 0; i < 30; ++i) jp30 += "あ";
  for (int i = 0; i < 10; ++i) jp10 += "あ";
  const Case cases[] = {
      {"short", "おかわりしたい", {"おかわりしたい"}},
      {"exactly one line", jp30, {jp30}},
      {"double-byte text breaks between characters", jp30 + jp10, {jp30, jp10}},
      {"never inside a double-byte character", "a" + jp30, {"a" + jp30.substr(0, 29 * 3), "あ"}},
      {"after the last space of the line",
       std::string(50, 'w') + " " + std::string(20, 'v'),
       {std::string(50, 'w') + " ", std::string(20, 'v')}},
  };
  for (const Case& c : cases) {
    std::string expected;
    for (const std::string& line : c.lines) expected += (expected.empty() ? "" : "\n") + line;
    EXPECT_EQ(Utf8FromSjis(window::AnswerToolTip(Sjis(c.answer))), expected) << c.what;
  }
}

TEST(ToolTipText, AHugeAnswerIsCut) {
  std::string huge;
  for (int i = 0; i < 100000; ++i) huge += Sjis("あ ");
  const std::string tip = window::AnswerToolTip(huge);
  EXPECT_LE(tip.size(), window::kTipMaxBytes + window::kTipMaxBytes / window::kTipLineBytes + 8);
  EXPECT_TRUE(tip.ends_with(Sjis("…")));
  std::size_t start = 0;
  while (start < tip.size()) {
    const std::size_t end = std::min(tip.find('\n', start), tip.size());
    EXPECT_LE(end - start, window::kTipLineBytes);
    start = end + 1;
  }
  EXPECT_EQ(Sjis(Utf8FromSjis(tip)), tip);  // whole characters only
}

}  // namespace
