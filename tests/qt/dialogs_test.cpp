// The real message boxes: caption, icon, buttons, and the answers of the confirmation box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "qt/busy_pointer.h"
#include "qt/done_sign.h"
#include "qt/peers.h"
#include "qt/qt_dialogs.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "toolkit/application.h"
#include "when_modal_opens.h"
#include "window/app/window_texts.h"
#include "window_fixture.h"

using testing_support::Sjis;

namespace {

// Runs `inspect` on the message box once it is open; the box must be closed by `inspect`.
void WhenBoxOpens(std::function<void(QMessageBox&)> inspect) {
  testing_support::WhenModalOpens<QMessageBox>(std::move(inspect));
}

void PressKey(QWidget& widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

QAbstractButton* ButtonCaptioned(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

TEST(ConfirmationBox, LooksAsTheProgramsConfirmation) {
  qt::FlushQueue queue;
  qt::QtDialogs dialogs(queue);
  bool inspected = false;
  WhenBoxOpens([&](QMessageBox& box) {
    inspected = true;
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("確認"));
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    EXPECT_EQ(box.text(), QString::fromUtf8("消しますか？\n（残します)"));
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_TRUE(box.font().families().contains(QStringLiteral("IPAPGothic"))) << box.font().family().toStdString();
    ASSERT_EQ(box.buttons().size(), 2);
    QAbstractButton* yes = ButtonCaptioned(box, QString::fromUtf8("はい(&Y)"));
    QAbstractButton* no = ButtonCaptioned(box, QString::fromUtf8("いいえ(&N)"));
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(box.buttonRole(yes), QMessageBox::YesRole);
    EXPECT_EQ(box.buttonRole(no), QMessageBox::NoRole);
    EXPECT_EQ(box.defaultButton(), yes);
    EXPECT_EQ(box.escapeButton(), no);
    box.close();
  });
  EXPECT_FALSE(dialogs.confirmYesNo(Sjis("消しますか？\r（残します)")));
  EXPECT_TRUE(inspected);
}

TEST(ConfirmationBox, AnswersYesOnlyForYes) {
  struct Case {
    const char* how;
    std::function<void(QMessageBox&)> act;
    bool yes;
  };
  const Case cases[] = {
      {"Yes clicked", [](QMessageBox& box) { ButtonCaptioned(box, QString::fromUtf8("はい(&Y)"))->click(); }, true},
      {"No clicked", [](QMessageBox& box) { ButtonCaptioned(box, QString::fromUtf8("いいえ(&N)"))->click(); }, false},
      {"Enter", [](QMessageBox& box) { PressKey(box, Qt::Key_Return); }, true},
      {"Esc", [](QMessageBox& box) { PressKey(box, Qt::Key_Escape); }, false},
      {"box closed", [](QMessageBox& box) { box.close(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    qt::FlushQueue queue;
    qt::QtDialogs dialogs(queue);
    WhenBoxOpens(c.act);
    EXPECT_EQ(dialogs.confirmYesNo(Sjis("消しますか？")), c.yes);
  }
}

// A question of the program's own buttons: the first the default, Esc and closing the box the last.
TEST(QuestionBox, AnswersWithTheButtonPressed) {
  const std::vector<base::Bytes> buttons{Sjis("印刷…"), Sjis("PDFに保存…"), Sjis("キャンセル")};
  struct Case {
    const char* how;
    std::function<void(QMessageBox&)> act;
    std::size_t answer;
  };
  const Case cases[] = {
      {"the second clicked", [](QMessageBox& box) { ButtonCaptioned(box, QString::fromUtf8("PDFに保存…"))->click(); },
       1},
      {"the last clicked", [](QMessageBox& box) { ButtonCaptioned(box, QString::fromUtf8("キャンセル"))->click(); }, 2},
      {"Enter", [](QMessageBox& box) { PressKey(box, Qt::Key_Return); }, 0},
      {"Esc", [](QMessageBox& box) { PressKey(box, Qt::Key_Escape); }, 2},
      {"box closed", [](QMessageBox& box) { box.close(); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    qt::FlushQueue queue;
    qt::QtDialogs dialogs(queue);
    WhenBoxOpens([&](QMessageBox& box) {
      EXPECT_EQ(box.windowTitle(), QString::fromUtf8("確認"));
      EXPECT_EQ(box.icon(), QMessageBox::Question);
      EXPECT_EQ(box.text(), QString::fromUtf8("どうしますか？"));
      EXPECT_EQ(box.buttons().size(), 3);
      EXPECT_EQ(box.defaultButton(), ButtonCaptioned(box, QString::fromUtf8("印刷…")));
      c.act(box);
    });
    EXPECT_EQ(dialogs.ask(Sjis("どうしますか？"), buttons), c.answer);
  }
}

// The folder picker opens where it is told, in Qt's own dialog whose lists take several folders at once.
TEST(SeveralFoldersPicker, OpensInTheStartFolderAndGivesEveryFolderPicked) {
  testing_support::ScratchFolder scratch;
  for (const char* name : {"1組", "2組"}) std::filesystem::create_directory(scratch.path() / name);
  bool inspected = false;
  testing_support::WhenModalOpens<QFileDialog>([&](QFileDialog& chooser) {
    inspected = true;
    EXPECT_EQ(chooser.windowTitle(), QString::fromUtf8("合わせるフォルダーを選択"));
    EXPECT_EQ(chooser.directory().absolutePath(), QString::fromUtf8(scratch.path().string()));
    EXPECT_EQ(chooser.fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(chooser.testOption(QFileDialog::DontUseNativeDialog));
    for (const char* name : {"listView", "treeView"}) {
      auto* view = chooser.findChild<QAbstractItemView*>(QString::fromLatin1(name));
      ASSERT_NE(view, nullptr) << name;
      EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection) << name;
    }
    auto* edit = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8("\"1組\" \"2組\""));  // as the dialog writes a selection of two
    static_cast<QDialog&>(chooser).accept();              // the chooser's own accept, as its button calls it
  });
  qt::FlushQueue queue;
  qt::QtDialogs dialogs(queue);
  EXPECT_EQ(dialogs.chooseFolders(scratch.path().string()),
            (std::vector<std::string>{(scratch.path() / "1組").string(), (scratch.path() / "2組").string()}));
  EXPECT_TRUE(inspected);
}

TEST(SeveralFoldersPicker, CancelGivesNoFolder) {
  testing_support::WhenModalOpens<QFileDialog>([](QFileDialog& chooser) { chooser.reject(); });
  qt::FlushQueue queue;
  qt::QtDialogs dialogs(queue);
  EXPECT_TRUE(dialogs.chooseFolders("/").empty());
}

// Notes what a label shows at the moment a message box first appears, before the box's own event loop
// runs anything.
class OnBoxShown : public QObject {
 public:
  explicit OnBoxShown(std::function<void()> note) : note_(std::move(note)) { qApp->installEventFilter(this); }
  ~OnBoxShown() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr && note_) {
      note_();
      note_ = nullptr;
    }
    return false;
  }

 private:
  std::function<void()> note_;
};

// The error box and the information box: the program's title as caption, their own icon, one OK button,
// the message as plain text (never markup) with its CR as a line break. The window shows what the command
// changed before the box appears.
struct TitledBox {
  const char* name;
  void (qt::QtDialogs::*show)(const base::Bytes& caption, const base::Bytes& message);
  QMessageBox::Icon icon;
  const char* message;  // readable; a CR between lines
  const char* shown;
};

class TitledBoxes : public ::testing::TestWithParam<TitledBox> {};

TEST_P(TitledBoxes, ShowTheWindowAsFarAsTheCommandGotThenTheMessage) {
  const TitledBox& c = GetParam();
  testing_support::WindowFixture window;
  window.start(Sjis("題\r\n説明\r\n\r\n[R]質問\r\nはい\r\n"));
  qt::QtDialogs dialogs(window.queue);
  dialogs.setParentWindow(window.view->window());

  window.form().LblSum->setText(Sjis("3人のデータを集計しました"));
  QString summaryWhenShown;
  OnBoxShown noteSummary([&] { summaryWhenShown = window.widgetAs<qt::LabelWidget>(window.form().LblSum)->text(); });
  bool inspected = false;
  WhenBoxOpens([&](QMessageBox& box) {
    inspected = true;
    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("Torivo 3 集計用紙"));
    EXPECT_EQ(box.icon(), c.icon);
    EXPECT_EQ(box.text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    box.button(QMessageBox::Ok)->click();
  });
  (dialogs.*c.show)(std::string(window::texts::kAppTitle), Sjis(c.message));
  EXPECT_TRUE(inspected);
  EXPECT_EQ(summaryWhenShown, QString::fromUtf8("3人のデータを集計しました"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TitledBoxes,
    ::testing::Values(TitledBox{"Error", &qt::QtDialogs::showError, QMessageBox::Critical,
                                "'<b>12</b> ' は整数ではありません.", "'<b>12</b> ' は整数ではありません."},
                      TitledBox{"Information", &qt::QtDialogs::showInformation, QMessageBox::Information,
                                "残しました。\r消去できませんでした。", "残しました。\n消去できませんでした。"}),
    [](const ::testing::TestParamInfo<TitledBox>& info) { return std::string(info.param.name); });

// The sign that a command was done: a tooltip over the window that keeps nothing waiting, shows the window
// as far as the command got, and leaves the window's own pixels as they were.
TEST(DoneSign, ShowsATooltipOverTheWindowWithoutWaitingOrPainting) {
  testing_support::WindowFixture window;
  window.start(Sjis("題\r\n説明\r\n\r\n[R]質問\r\nはい\r\n"));
  qt::QtDialogs dialogs(window.queue);
  dialogs.setParentWindow(window.view->window());
  window.form().LblSum->setText(Sjis("3人のデータを集計しました"));
  window.view->flush();
  const QImage before = window.grab();

  window.form().LblSum->setText(Sjis("4人のデータを集計しました"));
  dialogs.showDone(Sjis("画面をクリップボードにコピーしました。"));  // returns at once: no box waits for a click
  EXPECT_EQ(qt::ShownDoneSign(), QString::fromUtf8("画面をクリップボードにコピーしました。"));
  EXPECT_EQ(window.widgetAs<qt::LabelWidget>(window.form().LblSum)->text(),
            QString::fromUtf8("4人のデータを集計しました"));
  window.form().LblSum->setText(Sjis("3人のデータを集計しました"));
  window.view->flush();
  EXPECT_EQ(window.grab(), before);
  PressKey(*window.view->window(), Qt::Key_Shift);
}

// What comes after a save dialog or a box closes: the window activated and focused again (by the window
// manager, or by Qt), the release of the key or button that closed it. The sign stays through each; the
// next key or click takes it away.
TEST(DoneSign, StaysWhenTheWindowIsActivatedAgainAndGoesAtTheNextKeyOrClick) {
  testing_support::WindowFixture window;
  window.start(Sjis("題\r\n説明\r\n\r\n[R]質問\r\nはい\r\n"));
  QWidget* top = window.view->window();
  qt::QtDialogs dialogs(window.queue);
  dialogs.setParentWindow(top);
  const QString saved = QString::fromUtf8("レポートを「集計レポート.pdf」に保存しました。");
  struct Ending {
    const char* name;
    std::function<void()> send;
    bool stays;
  };
  const QPoint middle = top->rect().center();
  const std::vector<Ending> endings = {
      {"the window activated",
       [&] {
         QEvent activate(QEvent::WindowActivate);
         QApplication::sendEvent(top, &activate);
       },
       true},
      {"the window focused",
       [&] {
         QFocusEvent focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
         QApplication::sendEvent(top, &focus);
       },
       true},
      {"a key released",
       [&] {
         QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
         QApplication::sendEvent(top, &release);
       },
       true},
      {"a button released",
       [&] {
         QMouseEvent release(QEvent::MouseButtonRelease, middle, top->mapToGlobal(middle), Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier);
         QApplication::sendEvent(top, &release);
       },
       true},
      {"a key pressed", [&] { PressKey(*top, Qt::Key_Shift); }, false},
      {"a click",
       [&] {
         QMouseEvent press(QEvent::MouseButtonPress, middle, top->mapToGlobal(middle), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
         QApplication::sendEvent(top, &press);
       },
       false},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    dialogs.showDone(Sjis("レポートを「集計レポート.pdf」に保存しました。"));
    ending.send();
    EXPECT_EQ(qt::ShownDoneSign(), ending.stays ? saved : QString());
  }
  PressKey(*top, Qt::Key_Shift);
  EXPECT_EQ(qt::ShownDoneSign(), QString());
}

// The pointer's shape now: the top override, or none (-1).
int Pointer() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor == nullptr ? -1 : cursor->shape();
}

TEST(BusyPointer, NormalOverTheQuestionInACommandAndGoneBeforeTheErrorBox) {
  qt::FlushQueue queue;
  qt::QtDialogs dialogs(queue);
  qt::BusyPointer busy;
  toolkit::Application application(dialogs);
  application.setBusyIndicator(&busy);

  int inCommand = -1, overQuestion = -1, afterQuestion = -1, overErrorBox = -1;
  WhenBoxOpens([&](QMessageBox& box) {
    overQuestion = Pointer();
    PressKey(box, Qt::Key_Escape);
    // The error box opens once the question is answered and the command has failed.
    WhenBoxOpens([&](QMessageBox& errorBox) {
      overErrorBox = Pointer();
      errorBox.button(QMessageBox::Ok)->click();
    });
  });
  EXPECT_FALSE(application.dispatch([&] {
    inCommand = Pointer();
    dialogs.confirmYesNo(Sjis("消しますか？"));
    afterQuestion = Pointer();
    throw base::FileError(base::ErrorCode::AccessDenied);
  }));
  EXPECT_EQ(inCommand, Qt::WaitCursor);
  EXPECT_EQ(overQuestion, Qt::ArrowCursor);
  EXPECT_EQ(afterQuestion, Qt::WaitCursor);
  EXPECT_EQ(overErrorBox, -1);
  EXPECT_EQ(Pointer(), -1);
}

}  // namespace
