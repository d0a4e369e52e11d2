// The window and the keyboard: where the focus is when the window opens, and Enter or Space on a button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "support/sjis.h"
#include "toolkit/controls.h"
#include "window_fixture.h"

using testing_support::Sjis;
using testing_support::WindowFixture;

namespace {

// Ten questions; the ones listed are free text, the others one-choice questions.
std::string SurveyWithFreeText(std::initializer_list<int> freeText) {
  // A title, a description and a blank line come before the first question. The text is built in
  // the source's own encoding and converted to CP932 once, at the end.
  std::string text = "集計テスト\r\n説明\r\n\r\n";
  for (int q = 1; q <= 10; ++q) {
    const bool isFreeText = std::find(freeText.begin(), freeText.end(), q) != freeText.end();
    // The conditional binds more loosely than +, so each arm is a whole question. With q = 2 the
    // free-text arm appends "[T]質問2\r\n"; the other appends "[R]質問2\r\nはい\r\n\r\n", whose empty
    // line ends the list of choices.
    text += isFreeText ? "[T]質問" + std::to_string(q) + "\r\n" : "[R]質問" + std::to_string(q) + "\r\nはい\r\n\r\n";
  }
  return Sjis(text);
}

TEST(Keyboard, FocusAtStartIsOnTheFirstControlOfTheFocusOrderThatCanTakeIt) {
  struct Case {
    const char* survey;
    std::string definition;  // empty: no definition at all
    const char* focused;
  };
  // Together the cases pin the order. Lists 9 and 10 win over list 1, lists 2 and 8 lose to
  // Button1, and with every list but 1 visible list 9 beats list 10.
  const Case cases[] = {
      {"no free text on panels 9, 10 and 1", SurveyWithFreeText({2, 8}), "Button1"},
      {"panel 10 free text", SurveyWithFreeText({1, 10}), "ListBox10"},
      {"panel 1 free text", SurveyWithFreeText({1}), "ListBox1"},
      {"panel 9 free text (beneath panel 7, yet first in the order)", SurveyWithFreeText({1, 9}), "ListBox9"},
      {"three questions, none free text", Sjis("題\r\n\r\n\r\n[R]問\r\nはい\r\n"), "Button1"},
      {"definition missing: every panel but 1 keeps its visible list", "", "ListBox9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.survey);
    // A new window for each case, so that no focus is carried over from the one before.
    WindowFixture window;
    window::TForm1& form = c.definition.empty() ? window.startWithoutDefinition() : window.start(c.definition);
    // The toolkit's own answer is checked by name first; then Qt's focus must be on the widget of
    // that same control.
    const toolkit::Control* expected = toolkit::FirstToTakeFocus(form.focusOrder());
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(expected->name(), c.focused);
    QWidget* top = window.view->window();
    // A window remembers its focus widget even while inactive, whereas QApplication::focusWidget()
    // reports one only in the active window. Hence the activation between the two checks.
    EXPECT_EQ(top->focusWidget(), window.widget(expected));
    QApplication::setActiveWindow(top);
    EXPECT_EQ(QApplication::focusWidget(), window.widget(expected));
  }
}

TEST(Keyboard, EnterAndSpaceClickTheFocusedButton) {
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  // Qt reports the keypad's Enter as a key of its own, with the keypad modifier set, so it needs
  // its own row.
  const Key keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                      {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier},
                      {"Space", Qt::Key_Space, Qt::NoModifier}};
  WindowFixture window;
  window::TForm1& form = window.start(SurveyWithFreeText({}));
  // Buttons 4 and 5 are visible in the enlarged view only.
  form.Button4->show();
  form.Button5->show();
  // Showing a control reaches its widget only with the flush, and the visibility check below looks
  // at the widget.
  window.view->flush();
  QApplication::setActiveWindow(window.view->window());
  for (toolkit::Button* button : {form.Button1, form.Button2, form.Button3, form.Button4, form.Button5}) {
    int clicks = 0;
    // The handler refers to this round's counter, so a button must not be clicked again once its
    // round is over.
    button->setOnClick([&clicks] { ++clicks; });
    QWidget* widget = window.widget(button);
    ASSERT_TRUE(widget->isVisible()) << button->name();
    widget->setFocus(Qt::TabFocusReason);
    for (const Key& key : keys) {
      SCOPED_TRACE(button->name() + " " + key.name);
      const int before = clicks;
      QTest::keyClick(widget, key.key, key.modifiers);
      EXPECT_EQ(clicks, before + 1);
    }
    const int before = clicks;
    // Neither key may move the count: Return counts only without Ctrl, and a plain letter does
    // nothing.
    QTest::keyClick(widget, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_A);
    EXPECT_EQ(clicks, before) << button->name() << ": Ctrl+Enter or a letter clicked it";
  }
}

TEST(Keyboard, AKeyboardOnlyUserTalliesAndStepsThroughTheEnlargedView) {
  WindowFixture window;
  window::TForm1& form = window.start(SurveyWithFreeText({}));
  window.fixture.folder.write("data/a.ans", Sjis("PC\r\n名前\r\n[Q1R]\r\n1\r\n[END]\r\n"));
  QWidget* top = window.view->window();
  QApplication::setActiveWindow(top);
  // Every key below goes to whatever has the focus, so a wrong start would make the later steps
  // meaningless.
  ASSERT_EQ(QApplication::focusWidget(), window.widget(form.Button1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(form.LblSum->text(), Sjis("1人のデータを集計しました"));

  // Tab leads on to the view toggle (past the delete button), and on into the enlarged view's buttons.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window.widget(form.Button2));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window.widget(form.Button3));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  // Tab skips hidden widgets, so the enlarged view's buttons must be shown on screen before the
  // next Tab.
  window.view->flush();
  EXPECT_TRUE(form.GroupBox11->visible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // There is one stop between Button3 and Button5, hence two Tabs.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), window.widget(form.Button5));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(form.state.CurrentQuestion, 2);
}

}  // namespace
