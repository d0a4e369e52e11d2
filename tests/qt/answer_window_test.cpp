// The answering window on Qt's offscreen platform: what a screen reader reads of its controls, the order
// Tab takes, and a pupil's answers filled and sent with the keyboard alone.
#include "answer_window/answer_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>
#include <optional>
#include <vector>

#include "answering/answer_file_writer.h"
#include "base/errors.h"
#include "qt/display.h"
#include "support/lunch_survey.h"
#include "support/sjis.h"
#include "survey/definition.h"
#include "when_modal_opens.h"

namespace {

using testing_support::Sjis;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Stands in for the real sender, so the tests can read what the form handed over without writing a
// file. With refusal set, each send throws before anything is recorded, so sent holds accepted
// answers only; the refusal stays in force until a test resets it.
class FakeSender : public answer_form::AnswerSender {
 public:
  base::Bytes send(const answering::Answers& answers) override {
    if (refusal) throw answering::RefusedAnswers(*refusal);
    sent.push_back(answers);
    return "x.ans";
  }
  std::optional<answering::AnswerRefusal> refusal;
  std::vector<answering::Answers> sent;
};

survey::Survey SurveyOf(std::string definition) { return survey::ParseSurvey(definition); }

// Japanese text as an input method commits it (QTest types ASCII keys only).
void Type(QWidget* widget, const QString& text) {
  // The event carries the whole text as one commit, and sendEvent delivers it before returning, so
  // the caller can check the field on the next line.
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(widget, &commit);
}

// Asks through the accessibility interface, as a screen reader would, not through the widget's own
// property. A widget without an interface gives an empty string, which fails a comparison with a
// real name instead of crashing.
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face != nullptr ? face->text(QAccessible::Name) : QString();
}

// The lunch survey on the window, shown and active, so that the keyboard reaches it.
class AnswerWindowTest : public ::testing::Test {
 protected:
  AnswerWindowTest() {
    // The fixture's members are already built when this body runs. Without an active window
    // QApplication::focusWidget() is null, and the key presses of the tests would have no target.
    // The wait is checked with EXPECT because ASSERT returns from the function, which a
    // constructor does not allow.
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget* focused() const { return QApplication::focusWidget(); }
  // Finds a field by its accessible name property and gives null when none matches. Most callers
  // dereference the result at once, so renaming a field in the window makes those tests crash
  // rather than fail.
  QLineEdit* line(const QString& name) const {
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
      if (edit->accessibleName() == name) return edit;
    }
    return nullptr;
  }
  // Radio buttons and check boxes are not QPushButtons, so they cannot be picked up here. A second
  // push button in the window could be, as findChild takes the first match.
  QPushButton* sendButton() const { return window.findChild<QPushButton*>(); }
  // The sign that the last pupil's answers went, while it is on the window.
  QString sentLine() const {
    // The sign counts as gone whether its label was hidden or its text changed, so callers only
    // need to test for an empty string.
    for (QLabel* label : window.findChildren<QLabel*>()) {
      if (label->text() == U("送信しました。次の方どうぞ。") && label->isVisible()) return label->text();
    }
    return {};
  }
  // Tab from the first control until the focus comes round again.
  std::vector<QWidget*> tabRound() {
    // The limit of 30 keeps a focus that never comes back to the first control from looping for
    // ever. The round then has 31 entries and fails the comparison with the expected list.
    std::vector<QWidget*> round{focused()};
    for (int i = 0; i < 30; ++i) {
      QTest::keyClick(focused(), Qt::Key_Tab);
      if (focused() == round.front()) break;
      round.push_back(focused());
    }
    return round;
  }

  // The order of these three matters: members are built in the order of declaration, the form
  // takes the sender and the window takes the form.
  FakeSender sender;
  answer_form::AnswerForm form{SurveyOf(testing_support::LunchSurvey()), "PC-3A-01", sender};
  answer_window::AnswerWindow window{form};
};

TEST_F(AnswerWindowTest, EveryControlIsNamedByItsVisibleLabelAndEachQuestionByItsWording) {
  const QList<QRadioButton*> radios = window.findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 4);
  EXPECT_EQ(AccessibleName(radios[0]), U("とてもおいしい"));
  EXPECT_EQ(radios[0]->text(), U("とてもおいしい"));
  EXPECT_EQ(AccessibleName(radios[3]), U("おいしくない"));
  const QList<QCheckBox*> checks = window.findChildren<QCheckBox*>();
  ASSERT_EQ(checks.size(), 2);
  EXPECT_EQ(AccessibleName(checks[1]), U("うどん"));
  ASSERT_NE(line(U("ひとことどうぞ")), nullptr);
  EXPECT_EQ(AccessibleName(line(U("ひとことどうぞ"))), U("ひとことどうぞ"));
  EXPECT_EQ(AccessibleName(line(U("名前"))), U("名前"));
  EXPECT_EQ(AccessibleName(sendButton()), U("送信"));
  QStringList groups;
  for (QGroupBox* box : window.findChildren<QGroupBox*>()) groups << AccessibleName(box);
  EXPECT_EQ(groups, (QStringList{U("給食はおいしいですか？"), U("ひとことどうぞ"), U("好きな献立は？")}));
  EXPECT_EQ(window.windowTitle(), U("Torivo 3 回答"));
  // Never taller or wider than the screen: the column scrolls.
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  EXPECT_LE(window.frameGeometry().height(), screen.height());
  EXPECT_LE(window.frameGeometry().width(), screen.width());
  // The machine's name is shown beside its label.
  bool computerShown = false;
  // Gathers over all labels, since the name may stand in any of them.
  for (QLabel* label : window.findChildren<QLabel*>()) computerShown |= label->text() == U("PC-3A-01");
  EXPECT_TRUE(computerShown);
}

// A choice's box or circle is as large as its text, and the text keeps the window's size.
TEST_F(AnswerWindowTest, EveryChoiceHasAnIndicatorAsLargeAsItsText) {
  const auto buttons = window.findChildren<QAbstractButton*>();
  int choices = 0;
  for (QAbstractButton* button : buttons) {
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    // The search for QAbstractButton also returns the send button, which has no indicator to
    // measure.
    if (!radio && qobject_cast<QCheckBox*>(button) == nullptr) continue;
    ++choices;
    SCOPED_TRACE(button->text().toStdString());
    // The style works out the indicator from the option's rectangle and state, so these must be
    // filled from the real button first.
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    EXPECT_GE(indicator.width(), answer_window::kTextPixels);
    EXPECT_GE(indicator.height(), answer_window::kTextPixels);
    EXPECT_EQ(button->font().pixelSize(), answer_window::kTextPixels);
    EXPECT_GE(button->height(), answer_window::kTextPixels);
  }
  // Without this the test would pass with nothing measured if the window had no choices.
  EXPECT_GT(choices, 0);
}

TEST_F(AnswerWindowTest, TabGoesThroughTheQuestionsInOrderThenTheNameAndTheButton) {
  // A group of radio buttons is one stop, its choices picked with the arrows; a check box is a stop each.
  const QList<QRadioButton*> radios = window.findChildren<QRadioButton*>();
  const QList<QCheckBox*> checks = window.findChildren<QCheckBox*>();
  EXPECT_EQ(focused(), radios[0]);
  // Only radios[0] stands for the four radio buttons, while both check boxes are listed, as each
  // is a stop of its own.
  const std::vector<QWidget*> expected{radios[0], line(U("ひとことどうぞ")), checks[0],
                                       checks[1], line(U("名前")),           sendButton()};
  EXPECT_EQ(tabRound(), expected);
}

// Every key goes to whatever holds the focus at that moment, so the test also depends on the Tab
// order. One Tab too many or too few puts the text or the pick in the wrong control.
TEST_F(AnswerWindowTest, APupilFillsAndSendsWithTheKeyboardAloneAndTheNextFindsItEmpty) {
  const QList<QRadioButton*> radios = window.findChildren<QRadioButton*>();
  QTest::keyClick(focused(), Qt::Key_Space);  // とてもおいしい
  QTest::keyClick(focused(), Qt::Key_Down);   // おいしい
  EXPECT_TRUE(radios[1]->isChecked());
  QTest::keyClick(focused(), Qt::Key_Tab);
  Type(focused(), U("おかわり"));
  // The first Tab reaches カレー, the second うどん, so カレー is passed over unpicked.
  QTest::keyClick(focused(), Qt::Key_Tab);
  QTest::keyClick(focused(), Qt::Key_Tab);
  QTest::keyClick(focused(), Qt::Key_Space);  // うどん
  QTest::keyClick(focused(), Qt::Key_Tab);
  Type(focused(), U("山田"));
  QTest::keyClick(focused(), Qt::Key_Return);  // in a field Enter sends nothing
  EXPECT_TRUE(sender.sent.empty());
  QTest::keyClick(focused(), Qt::Key_Tab);
  ASSERT_EQ(focused(), sendButton());
  QTest::keyClick(focused(), Qt::Key_Return);

  ASSERT_EQ(sender.sent.size(), 1u);
  const answering::Answers& sent = sender.sent[0];
  EXPECT_EQ(sent.name, "山田");
  EXPECT_EQ(sent.computer, "PC-3A-01");
  // Questions count from 1 but the flags from 0: おいしい is the second choice, so index 1 is set.
  // Index 0 is clear again because Down moved the pick on from とてもおいしい.
  EXPECT_EQ(sent.question(1).picked, (std::array<bool, 5>{false, true, false, false, false}));
  EXPECT_EQ(sent.question(2).text, "おかわり");
  EXPECT_EQ(sent.question(3).picked, (std::array<bool, 5>{false, true, false, false, false}));

  // Sent: said so, emptied, the focus back on the first control.
  EXPECT_FALSE(sentLine().isEmpty());
  // Worth checking for each button: Qt ignores a plain setChecked(false) on the checked button of
  // an exclusive group.
  for (QRadioButton* radio : radios) EXPECT_FALSE(radio->isChecked());
  for (QCheckBox* check : window.findChildren<QCheckBox*>()) EXPECT_FALSE(check->isChecked());
  EXPECT_TRUE(line(U("ひとことどうぞ"))->text().isEmpty());
  EXPECT_TRUE(line(U("名前"))->text().isEmpty());
  EXPECT_EQ(focused(), radios[0]);

  // The next pupil's first key takes the sign away; Space on 送信 sends too.
  QTest::keyClick(focused(), Qt::Key_Space);
  EXPECT_TRUE(sentLine().isEmpty());
  sendButton()->setFocus();
  QTest::keyClick(focused(), Qt::Key_Space);
  ASSERT_EQ(sender.sent.size(), 2u);
  // The Space that took the sign away also picked the first choice; pick counts from 1, unlike the
  // flags in picked.
  EXPECT_TRUE(sender.sent[1].question(1).pick(1));
  EXPECT_EQ(sender.sent[1].name, "");
}

TEST_F(AnswerWindowTest, AnEmptyFormIsNotSentAndTheBoxSaysSo) {
  QString told;
  // Must be set up before send(), which does not return until the box is closed. The text is
  // copied out for the checks that follow; if no box opened, told would stay empty and the
  // comparison fail.
  testing_support::WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    told = box.text();
    box.accept();
  });
  window.send();
  EXPECT_EQ(told, U("何も答えていません。答えを選ぶか書いてから、送信してください。"));
  EXPECT_TRUE(sender.sent.empty());
}

TEST_F(AnswerWindowTest, ARefusalIsShownWithItsMessageAndWhatWasTypedStays) {
  // The fake refuses whatever it is given, so this value alone decides the message. It names the
  // name field and the same character that is typed below.
  sender.refusal = answering::AnswerRefusal{
      answering::AnswerField::kName, 0, answering::RefusalReason::kNotCp932, U'\U0001F600', 6, 3};
  line(U("名前"))->setFocus();
  Type(focused(), U("山田😀"));
  window.findChildren<QCheckBox*>()[0]->click();
  QString told;
  testing_support::WhenModalOpens<QMessageBox>([&](QMessageBox& box) {
    told = box.text();
    box.accept();
  });
  // Moves the focus away from the name field, so that finding it there after the refusal shows the
  // window put it back.
  window.findChildren<QRadioButton*>()[0]->setFocus();
  window.send();
  EXPECT_EQ(told, U("送信できませんでした。") + QString::fromStdString(answering::RefusalMessage(*sender.refusal)));
  EXPECT_TRUE(told.contains(U("😀"))) << told.toStdString();
  EXPECT_EQ(line(U("名前"))->text(), U("山田😀"));
  // Asks the window for its own focus child, which it remembers even if it is not the active
  // window after the box has closed.
  EXPECT_EQ(window.focusWidget(), line(U("名前")));  // where it is mended
  EXPECT_TRUE(window.findChildren<QCheckBox*>()[0]->isChecked());
  EXPECT_TRUE(sentLine().isEmpty());
}

TEST(AnswerWindowTexts, AChoiceWithAnAmpersandShowsItAndASurveyWithoutQuestionsOffersTheName) {
  FakeSender sender;
  answer_form::AnswerForm form(SurveyOf(Sjis("題\n\n\n[C]どれ？\nA&B\n")), "PC", sender);
  answer_window::AnswerWindow window(form);
  const QList<QCheckBox*> checks = window.findChildren<QCheckBox*>();
  ASSERT_EQ(checks.size(), 1);
  // A single & in a button's text marks the next letter as its shortcut and is not drawn, so it
  // has to be doubled here but not in the accessible name.
  EXPECT_EQ(checks[0]->text(), U("A&&B"));  // drawn as "A&B", no shortcut
  EXPECT_EQ(AccessibleName(checks[0]), U("A&B"));

  answer_form::AnswerForm bare(SurveyOf(Sjis("名簿\n\n\n")), "PC", sender);
  answer_window::AnswerWindow nameOnly(bare);
  EXPECT_TRUE(nameOnly.findChildren<QGroupBox*>().isEmpty());
  EXPECT_NE(nameOnly.findChild<QLineEdit*>(), nullptr);
}

TEST(AnswerWindowTexts, AHugeLineOfTheDefinitionIsDrawnNoLongerThanTheTallyWindowDrawsIt) {
  FakeSender sender;
  // 4 << 20 is 4,194,304 characters, used for the title, the question and the choice alike.
  const std::string huge(4 << 20, 'x');
  answer_form::AnswerForm form(SurveyOf(huge + "\n\n\n[C]" + huge + "\n" + huge + "\n"), "PC", sender);
  answer_window::AnswerWindow window(form);
  for (QLabel* label : window.findChildren<QLabel*>())
    EXPECT_LE(label->text().size(), static_cast<qsizetype>(qt::kMaxDisplayChars));
  const QList<QCheckBox*> checks = window.findChildren<QCheckBox*>();
  ASSERT_EQ(checks.size(), 1);
  // Exactly the limit, not merely below it: the choice is cut there, not dropped. The text holds
  // no &, so no doubling changes its length.
  EXPECT_EQ(checks[0]->text().size(), static_cast<qsizetype>(qt::kMaxDisplayChars));
}

}  // namespace
