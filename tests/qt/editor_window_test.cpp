// The survey editor's window on the offscreen platform: what a screen reader calls each control, where Tab
// goes, a question added and saved by the keyboard alone, a refused text marked and told, and the preview
// laid out as the tally window will lay the survey out.
#include "editor_window/editor_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "support/scratch_folder.h"
#include "support/scripted_dialogs.h"
#include "support/sjis.h"
#include "window/app/form1.h"

namespace {

using testing_support::Sjis;

struct EditorWindowTest : testing::Test {
  testing_support::ScratchFolder scratch;
  testing_support::ScriptedDialogs dialogs;
  editor::EditingSession session{(scratch.path() / "survey").string(), dialogs};
  std::unique_ptr<editor_window::EditorWindow> window;

  void open() {
    session.open();
    window = std::make_unique<editor_window::EditorWindow>(session);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->titleEdit()->setFocus();
  }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
  // Typed as an input method gives it: each character the text of a key press (keyClicks takes ASCII only).
  // 質問を追加 by the keyboard: Tab to it past the description and the list, then Space. (Its Alt+A, which the
  // end-to-end test presses, is a mnemonic that Qt's offscreen platform leaves out.)
  void addQuestion() {
    window->descriptionEdit()->setFocus();
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->addButton());
    press(Qt::Key_Space);
  }
  void type(const QString& text) {
    for (const QChar c : text)
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
};

// Each control is called by its label as shown, the mnemonic's letter left out.
TEST_F(EditorWindowTest, EveryControlIsNamedByItsVisibleLabel) {
  open();
  const std::vector<std::pair<QWidget*, QString>> named = {
      {window->titleEdit(), QStringLiteral("タイトル")},  {window->descriptionEdit(), QStringLiteral("説明")},
      {window->questionList(), QStringLiteral("質問")},   {window->addButton(), QStringLiteral("質問を追加")},
      {window->kindBox(), QStringLiteral("種類")},        {window->wordingEdit(), QStringLiteral("質問文")},
      {window->choiceEdit(1), QStringLiteral("選択肢1")}, {window->choiceEdit(5), QStringLiteral("選択肢5")},
      {window->saveButton(), QStringLiteral("保存")},
  };
  for (const auto& [widget, name] : named) EXPECT_EQ(widget->accessibleName(), name) << name.toStdString();
}

// Tab reaches every control that can take the focus, down the window as it reads, and comes round again.
TEST_F(EditorWindowTest, TabReachesEveryControlInReadingOrder) {
  scratch.write("survey/data/data0.txt", Sjis("題\r\n\r\n\r\n[R]一\r\nA\r\n\r\n[R]二\r\n"));
  open();
  window->questionList()->setCurrentRow(1);  // the second question: up is offered too
  window->titleEdit()->setFocus();
  std::vector<QWidget*> visited;
  for (int step = 0; step < 30 && (visited.empty() || QApplication::focusWidget() != visited.front()); ++step) {
    visited.push_back(QApplication::focusWidget());
    press(Qt::Key_Tab);
  }
  const std::vector<QWidget*> expected = {window->titleEdit(),   window->descriptionEdit(), window->questionList(),
                                          window->addButton(),   window->kindBox(),         window->wordingEdit(),
                                          window->choiceEdit(1), window->choiceEdit(5),     window->saveButton()};
  const auto at = [&](QWidget* w) { return std::find(visited.begin(), visited.end(), w) - visited.begin(); };
  for (std::size_t i = 1; i < expected.size(); ++i) {
    EXPECT_LT(at(expected[i - 1]), at(expected[i])) << i;
  }
  EXPECT_LT(at(window->saveButton()), static_cast<long>(visited.size()));
  EXPECT_EQ(QApplication::focusWidget(), window->titleEdit());  // round again
}

TEST_F(EditorWindowTest, AQuestionAddedAndSavedByTheKeyboard) {
  open();
  type(QStringLiteral("給食"));
  addQuestion();
  ASSERT_EQ(session.draft().questionCount(), 1);
  ASSERT_EQ(QApplication::focusWidget(), window->wordingEdit());
  type(QStringLiteral("おいしい？"));
  press(Qt::Key_Tab);
  type(QStringLiteral("はい"));
  EXPECT_EQ(window->questionList()->item(0)->text(), QStringLiteral("第1問　おいしい？"));
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_EQ(scratch.read("survey/data/data0.txt"), Sjis("給食\r\n\r\n\r\n[R]おいしい？\r\nはい\r\n\r\n"));
}

// The field keeps what was typed, marked, and the notice beneath says why, until it is mended.
TEST_F(EditorWindowTest, ARefusedTextIsToldBeneathAndMendedInPlace) {
  open();
  addQuestion();
  window->choiceEdit(1)->setFocus();
  type(QStringLiteral("好き♥"));
  EXPECT_EQ(window->choiceEdit(1)->text(), QStringLiteral("好き♥"));
  EXPECT_TRUE(window->notice()->text().contains(QStringLiteral("「♥」(U+2665)")))
      << window->notice()->text().toStdString();
  EXPECT_EQ(session.draft().question(1).choice(1), Sjis("好き"));  // the last text it could take
  press(Qt::Key_Backspace);
  type(QStringLiteral("！"));
  EXPECT_TRUE(window->notice()->text().isEmpty());
  EXPECT_EQ(session.draft().question(1).choice(1), Sjis("好き！"));
}

// The preview is the tally window: a panel for each question, its wording and choices on its labels.
TEST_F(EditorWindowTest, ThePreviewIsTheTallyWindowLaidOutOnTheDraft) {
  open();
  addQuestion();
  type(QStringLiteral("どれ？"));
  press(Qt::Key_Tab);
  type(QStringLiteral("カレー"));
  window::TForm1& form = window->preview().form();
  EXPECT_TRUE(form.panel(1).box->visible());
  EXPECT_FALSE(form.panel(2).box->visible());
  EXPECT_EQ(form.panel(1).question->text(), Sjis("どれ？"));
  EXPECT_EQ(form.panel(1).choiceOf(1).text(), Sjis("カレー"));
  window->kindBox()->setFocus();
  press(Qt::Key_End);
  EXPECT_TRUE(form.panel(1).answers->visible());
  EXPECT_FALSE(window->choiceEdit(1)->isEnabled());
}

}  // namespace
