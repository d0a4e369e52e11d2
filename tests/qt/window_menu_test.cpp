// The window's own menu on screen: its items, their shortcuts and which are greyed out; how it is opened by
// mouse and keyboard and where not; the picture it copies; and the print and save dialogs it opens.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractPrintDialog>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <filesystem>
#include <string>

#include "base/errors.h"
#include "qt/display.h"
#include "qt_output/qt_output_texts.h"
#include "qt_output/qt_outputs.h"
#include "serve_window/serve_dialog.h"
#include "support/loopback_http.h"
#include "support/lunch_survey.h"
#include "support/scripted_outputs.h"
#include "when_modal_opens.h"
#include "window_fixture.h"

using testing_support::WhenModalOpens;
using testing_support::WindowFixture;
using window::TForm1;

namespace {

// The lunch survey on screen, its eight answers written, the window active.
struct MenuWindow {
  // Declaration order matters: members are initialised in this order, and `form`, `menu` and `top`
  // all come from `window` once start() has created its view, so `window` has to stay first.
  WindowFixture window;
  TForm1& form;
  qt::MenuPeer& menu;
  QWidget* top;

  explicit MenuWindow(const std::string& definition = testing_support::LunchSurvey())
      : form(window.start(definition)), menu(*window.view->contextMenu()), top(window.view->window()) {
    // The answers reach the folder after the window has opened and before any tally, so each test
    // starts with a survey open and no report to offer.
    testing_support::WriteEightLunchAnswers(window.fixture.folder);
    // Window shortcuts in Qt fire only in the active window, so without this the key presses of
    // the tests could go unheard.
    QApplication::setActiveWindow(top);
  }
  void tally() {
    QTest::mouseClick(window.widget(form.Button1), Qt::LeftButton);
    // Flushed at once, so that a test can look at the widgets and the menu's items straight after
    // the click without running the event loop.
    window.view->flush();
  }
  // A key pressed in the window, which is made active again first (a dialog that closed leaves none active).
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QApplication::setActiveWindow(top);
    QWidget* focus = QApplication::focusWidget();
    // The key goes to the widget that has the focus, as a real one would, and to the window when
    // nothing has it. QTest offers the key to the shortcuts first, which is how a menu item's
    // shortcut is reached from any widget.
    QTest::keyClick(focus != nullptr ? focus : top, key, modifiers);
  }
  // Asks for the context menu at a control's middle, as a right click there does.
  void rightClick(const toolkit::Control* control) {
    QWidget* widget = window.widget(control);
    const QPoint middle = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, widget->mapToGlobal(middle));
    // Qt passes an ignored context menu event on to the parent widgets, so a click on a label can
    // still be answered further up. sendEvent() returns when the event has been handled, which
    // lets menuOpen() be asked right after; a menu that ran its own loop here would block the
    // test.
    QApplication::sendEvent(widget, &event);
  }
  bool menuOpen() const { return menu.menu()->isVisible(); }
  void closeMenu() {
    // Also called where no menu was opened; closing a hidden menu does nothing.
    menu.menu()->close();
    window.view->flush();
  }
};

TEST(WindowMenuOnScreen, ItemsShowTheirTextsAndShortcutsAndFollowTheOfferedReport) {
  MenuWindow w;
  const QList<QAction*> actions = w.menu.menu()->actions();
  // Asserted rather than expected, because the lines below index the list up to 7.
  ASSERT_EQ(actions.size(), 8);
  EXPECT_EQ(actions[0]->text(), QStringLiteral("印刷…"));
  EXPECT_EQ(actions[1]->text(), QStringLiteral("PDFに保存…"));
  EXPECT_EQ(actions[2]->text(), QStringLiteral("画面をコピー"));
  EXPECT_EQ(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_EQ(actions[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  EXPECT_EQ(actions[3]->text(), QStringLiteral("Excelに保存…"));
  EXPECT_EQ(actions[3]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
  EXPECT_EQ(actions[4]->text(), QStringLiteral("クロス集計…"));
  EXPECT_EQ(actions[5]->text(), QStringLiteral("ほかのフォルダーと合わせる…"));
  EXPECT_TRUE(actions[5]->shortcut().isEmpty());
  EXPECT_EQ(actions[6]->text(), QStringLiteral("スマートフォン・タブレットで回答を受け付ける…"));
  EXPECT_TRUE(actions[6]->shortcut().isEmpty());
  EXPECT_TRUE(actions[6]->isEnabled());  // a survey is open, before any tally
  EXPECT_EQ(actions[7]->text(), QStringLiteral("回答が届くたびに集計する"));
  EXPECT_EQ(actions[7]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
  EXPECT_TRUE(actions[7]->isCheckable());
  EXPECT_FALSE(actions[7]->isChecked());  // off at start-up
  EXPECT_TRUE(actions[7]->isEnabled());
  // Qt can leave shortcuts out of context menus, depending on the platform, so each item has to
  // ask for its own to be shown.
  for (QAction* action : actions) EXPECT_TRUE(action->isShortcutVisibleInContextMenu());
  EXPECT_EQ(w.menu.menu()->accessibleName(), QStringLiteral("集計の表示のメニュー"));

  // Reads the live state of print, PDF, copy and the other folders' item, in that order. The list
  // holds pointers to the menu's own actions, so the same lambda serves before and after each
  // tally.
  auto enabled = [&] {
    return std::vector<bool>{actions[0]->isEnabled(), actions[1]->isEnabled(), actions[2]->isEnabled(),
                             actions[5]->isEnabled()};
  };
  // Before a tally only the copy of the window is on offer, since it needs no report.
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, false}));
  w.tally();
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true}));
  w.window.fixture.folder.write("data/9.ans", testing_support::LunchAnswers(1, "", "x"));
  w.tally();  // stopped by a bad value
  // A failed tally takes back what the good one before it had offered: the result equals the one
  // at the start, so a report of the earlier figures cannot be printed or saved.
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, false}));
}

TEST(WindowMenuOnScreen, ShortcutsWorkAnywhereInTheWindowExceptWhileTheirItemIsGreyedOut) {
  MenuWindow w;
  // Records what the form asks for instead of opening dialogs, so that the key presses return at
  // once and can be counted.
  testing_support::ScriptedOutputs outputs;
  w.form.setOutputs(&outputs);
  w.key(Qt::Key_P, Qt::ControlModifier);
  w.key(Qt::Key_S, Qt::ControlModifier);
  w.key(Qt::Key_E, Qt::ControlModifier);
  // Qt does not trigger a disabled action by its shortcut, so none of the three requests may have
  // arrived.
  EXPECT_TRUE(outputs.printed.empty());
  EXPECT_TRUE(outputs.proposed.empty());
  EXPECT_TRUE(outputs.workbookProposed.empty());
  w.key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(outputs.copies, 1);

  w.tally();
  w.key(Qt::Key_P, Qt::ControlModifier);
  // Exactly one: the press made before the tally was dropped, not kept until the item became
  // available.
  EXPECT_EQ(outputs.printed.size(), 1u);
  // With the keyboard focus on a list box too.
  w.window.widget(w.form.panel(2).answers)->setFocus();
  // key() sends to the focused widget, here the list box, which could take letter keys for itself;
  // the proposal must be counted all the same.
  w.key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(outputs.proposed.size(), 1u);
  w.key(Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(outputs.workbookProposed.size(), 1u);
}

TEST(WindowMenuOnScreen, OpensOnTheBackgroundAndFromTheKeyboardButNotOnAListOrButton) {
  MenuWindow w;
  w.tally();
  struct Case {
    const char* where;
    const toolkit::Control* control;
    bool opens;
  };
  // Controls that merely show something let the menu open, while a list box and a button keep the
  // right click from opening it.
  const Case cases[] = {
      {"a label", w.form.Label1, true},
      {"a group box", w.form.panel(1).box, true},
      {"a choice in a group box", &w.form.panel(1).choiceOf(1), true},
      {"the window itself", &w.form, true},
      {"a list box", w.form.panel(2).answers, false},
      {"a button", w.form.Button1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    w.rightClick(c.control);
    EXPECT_EQ(w.menuOpen(), c.opens);
    // Closed in every round, so that a menu left over from one case cannot pass for the next
    // one's.
    w.closeMenu();
  }
  for (const QKeyCombination key : {QKeyCombination(Qt::SHIFT, Qt::Key_F10), QKeyCombination(Qt::Key_Menu)}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    // Sent as plain key presses with no position and no context menu event, so this covers a
    // different way in from rightClick().
    w.key(key.key(), key.keyboardModifiers());
    EXPECT_TRUE(w.menuOpen());
    w.closeMenu();
  }
}

TEST(WindowMenuOnScreen, AScreenReaderReadsTheMenuByItsNameAndItsItemsTexts) {
  MenuWindow w;
  w.key(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(w.menuOpen());
  // Asks Qt for the interface that assistive programs are given, so the names and states below are
  // what they read, not just what the QAction objects hold.
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(w.menu.menu());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
  EXPECT_EQ(menu->text(QAccessible::Name), QStringLiteral("集計の表示のメニュー"));
  ASSERT_EQ(menu->childCount(), 8);
  const QString names[] = {QStringLiteral("印刷…"), QStringLiteral("PDFに保存…"), QStringLiteral("画面をコピー")};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(menu->child(i)->text(QAccessible::Name), names[i]);
    // Items 0 and 1 (print and PDF) are to be reported as disabled, item 2 (copy) as available.
    EXPECT_EQ(menu->child(i)->state().disabled, i < 2) << i;  // no report before a tally
  }
  EXPECT_EQ(menu->child(3)->text(QAccessible::Name), QStringLiteral("Excelに保存…"));
  EXPECT_TRUE(menu->child(3)->state().disabled);
  EXPECT_EQ(menu->child(4)->text(QAccessible::Name), QStringLiteral("クロス集計…"));
  EXPECT_TRUE(menu->child(4)->state().disabled);
  EXPECT_EQ(menu->child(5)->text(QAccessible::Name), QStringLiteral("ほかのフォルダーと合わせる…"));
  EXPECT_TRUE(menu->child(5)->state().disabled);
  EXPECT_EQ(menu->child(6)->text(QAccessible::Name), QStringLiteral("スマートフォン・タブレットで回答を受け付ける…"));
  EXPECT_FALSE(menu->child(6)->state().disabled);
  EXPECT_EQ(menu->child(7)->text(QAccessible::Name), QStringLiteral("回答が届くたびに集計する"));
  EXPECT_TRUE(menu->child(7)->state().checkable);
  EXPECT_FALSE(menu->child(7)->state().checked);
  w.closeMenu();
}

TEST(WindowMenuOnScreen, TheWindowPaintsAlikeBeforeAndAfterTheMenuWasOpen) {
  MenuWindow w;
  // The order of the two rounds counts: both use the same window, and a tally cannot be undone, so
  // the untallied state has to be compared first.
  for (const bool tallied : {false, true}) {
    SCOPED_TRACE(tallied ? "after a tally" : "at the start");
    if (tallied) w.tally();
    const QImage before = w.window.grab();
    w.rightClick(w.form.Label2);
    ASSERT_TRUE(w.menuOpen());
    w.closeMenu();
    // closeMenu() has flushed the view by now, so a change that opening or closing had queued
    // would show up in this grab.
    EXPECT_TRUE(w.window.grab() == before);
  }
}

// Serving on 127.0.0.1 only: one dialog however often the item is chosen, a port taken told in the error
// box with no dialog, and the dialog gone with the window.
TEST(WindowMenuOnScreen, ServingOpensOneDialogAndAPortTakenGivesTheErrorBox) {
  MenuWindow w;
  qt_output::QtOutputs outputs(w.top, w.window.queue);
  serving::ServeSettings loopback;
  // Port 0 lets the system pick a free port, so the test cannot collide with another program; the
  // port really taken is read from the dialog further down.
  loopback.listen = "127.0.0.1:0";
  outputs.setServeSettings(loopback);
  w.form.setOutputs(&outputs);
  EXPECT_TRUE(w.form.PopupMenu1.choose(TForm1::kServeItem));
  // A QPointer turns null when its dialog is deleted, which the last check of this test relies on.
  const QPointer<QDialog> dialog = outputs.serveDialog();
  ASSERT_FALSE(dialog.isNull());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->isModal());  // the window tallies while pupils answer
  EXPECT_EQ(dialog->parentWidget(), w.top);
  EXPECT_TRUE(w.form.PopupMenu1.choose(TForm1::kServeItem));
  // The second choice succeeds too, but must give back the dialog already open; the child count
  // below makes sure no further one was made beside it.
  EXPECT_EQ(outputs.serveDialog(), dialog.data());
  EXPECT_EQ(w.top->findChildren<serve_window::ServeDialog*>().size(), 1);
  EXPECT_TRUE(w.window.fixture.dialogs.errors.empty());

  // Takes the port out of the address the open dialog shows. That dialog must stay open for the
  // next part, since its server is what keeps the port occupied.
  const testing_support::LoopbackUrl at = testing_support::ParseLoopbackUrl(
      static_cast<serve_window::ServeDialog*>(dialog.data())->address()->text().toStdString());
  // Separate outputs, because the first ones already hold a dialog and would answer with it
  // instead of trying the taken port.
  qt_output::QtOutputs second(w.top, w.window.queue);
  serving::ServeSettings taken;
  taken.listen = "127.0.0.1:" + std::to_string(at.port);
  second.setServeSettings(taken);
  w.form.setOutputs(&second);
  EXPECT_TRUE(w.form.PopupMenu1.choose(TForm1::kServeItem));  // the dispatcher shows the error
  EXPECT_EQ(second.serveDialog(), nullptr);
  // No error was recorded before the second attempt, so this single one belongs to the taken port.
  EXPECT_EQ(w.window.fixture.dialogs.errors.size(), 1u);

  w.top->close();
  // The deletion may happen only once the event loop runs again, hence a wait of up to 3 seconds
  // instead of an immediate check.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 3000));
}

TEST(WindowMenuOnScreen, CopiesTheWindowAsItShowsToTheClipboard) {
  MenuWindow w;
  qt_output::QtOutputs outputs(w.top, w.window.queue);
  w.form.setOutputs(&outputs);
  w.tally();
  // Emptied first, so that an image copied earlier cannot make the test pass.
  QApplication::clipboard()->clear();
  w.key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QImage copied = QApplication::clipboard()->image();
  ASSERT_FALSE(copied.isNull());
  // QImage treats images of different formats as unequal even when they look the same, and the
  // clipboard may return another format than the grab has, so both are converted first.
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), w.window.grab().convertToFormat(QImage::Format_RGB32));
}

TEST(WindowMenuOnScreen, PrintingOpensThePrintDialogAndACancelPrintsNothing) {
  MenuWindow w;
  qt_output::QtOutputs outputs(w.top, w.window.queue);
  w.form.setOutputs(&outputs);
  w.tally();
  bool opened = false;
  // Has to be set up before the key press, which does not return until the dialog closes. The
  // lambda may refer to local variables because it runs during that press.
  WhenModalOpens<QAbstractPrintDialog>([&](QAbstractPrintDialog& dialog) {
    opened = true;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("印刷"));
    EXPECT_EQ(dialog.accessibleName(), QStringLiteral("印刷"));
    dialog.reject();
  });
  w.key(Qt::Key_P, Qt::ControlModifier);
  // Catches the case where no event loop ran at all: the helper's own failure message would then
  // never be reached.
  EXPECT_TRUE(opened);
  EXPECT_TRUE(w.window.fixture.dialogs.errors.empty());
}

TEST(WindowMenuOnScreen, PrintingToAFileFromThePrintDialogPaintsTheReportOrSaysItCouldNot) {
  MenuWindow w;
  qt_output::QtOutputs outputs(w.top, w.window.queue);
  w.form.setOutputs(&outputs);
  w.tally();
  // The dialog's own choice of printing to a PDF file, named in its file field.
  auto print = [&](const std::filesystem::path& file) {
    WhenModalOpens<QAbstractPrintDialog>([&](QAbstractPrintDialog& dialog) {
      // "filename" is the object name of the file field inside Qt's own print dialog. If it is not
      // found, the assertion leaves only this lambda, and the helper then reports the open dialog
      // and closes it.
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
      ASSERT_NE(name, nullptr);
      name->setText(QFile::decodeName(QByteArray::fromStdString(file.string())));
      static_cast<QDialog&>(dialog).accept();
    });
    w.key(Qt::Key_P, Qt::ControlModifier);
  };
  print(std::filesystem::current_path() / "printed.pdf");
  // The survey folder is the current directory, so the fixture reads the file just printed. A PDF
  // starts with "%PDF-", which tells it from an empty or broken file.
  EXPECT_EQ(w.window.fixture.folder.read("printed.pdf").substr(0, 5), "%PDF-");
  EXPECT_TRUE(w.window.fixture.dialogs.errors.empty());

  // A file that cannot be opened (a folder's name): the error box says the report did not go out.
  print(std::filesystem::current_path() / "data");
  // The first print left no error, so this one comes from the second. It is asserted because the
  // next line reads the entry.
  ASSERT_EQ(w.window.fixture.dialogs.errors.size(), 1u);
  EXPECT_EQ(w.window.fixture.dialogs.errors[0].message,
            base::ErrorBoxText(base::Bytes(qt_output::texts::kPrintFailed)));
}

// Printing to a file proposes the report's file in the survey folder, as saving does: a title that holds a
// "/" named a folder that is not there.
TEST(WindowMenuOnScreen, PrintingToAFileProposesTheReportInTheSurveyFolderWhateverTheTitle) {
  std::string definition = testing_support::LunchSurvey();
  // Replaces the text before the first line break, which is the title, and keeps the break itself,
  // so the rest of the definition still parses as before. The new title is encoded with Sjis() to
  // match the file.
  definition.replace(0, definition.find('\n'), testing_support::Sjis("2学期/3学期 給食アンケート"));
  MenuWindow w(definition);
  qt_output::QtOutputs outputs(w.top, w.window.queue);
  w.form.setOutputs(&outputs);
  w.tally();
  const std::filesystem::path pdf = std::filesystem::current_path() / "集計レポート.pdf";
  bool opened = false;
  WhenModalOpens<QAbstractPrintDialog>([&](QAbstractPrintDialog& dialog) {
    opened = true;
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(name, nullptr);
    // The proposed name is a fixed one in the current directory and takes nothing from the title.
    EXPECT_EQ(name->text(), QFile::decodeName(QByteArray::fromStdString(pdf.string())));
    static_cast<QDialog&>(dialog).accept();
  });
  w.key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(w.window.fixture.dialogs.errors.empty());
  EXPECT_EQ(w.window.fixture.folder.read("集計レポート.pdf").substr(0, 5), "%PDF-");
  // "2学期" is the part before the slash, so a title used as a path would have needed this folder.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "2学期"));
}

TEST(WindowMenuOnScreen, SavingProposesTheReportInTheSurveyFolderAndAsksBeforeReplacing) {
  MenuWindow w;
  qt_output::QtOutputs outputs(w.top, w.window.queue);
  w.form.setOutputs(&outputs);
  w.tally();
  const std::filesystem::path pdf = std::filesystem::current_path() / "集計レポート.pdf";
  // Each call opens the dialog anew and checks its title and proposed name before `answer` decides
  // how it closes; `answer` must leave it closed.
  auto save = [&](const std::function<void(QFileDialog&)>& answer) {
    bool opened = false;
    WhenModalOpens<QFileDialog>([&](QFileDialog& dialog) {
      opened = true;
      EXPECT_EQ(dialog.windowTitle(), QStringLiteral("PDFに保存"));
      EXPECT_EQ(dialog.accessibleName(), QStringLiteral("PDFに保存"));
      // value(0) gives an empty string for an empty list, so a dialog that proposes nothing fails
      // the comparison instead of reading out of range.
      EXPECT_EQ(dialog.selectedFiles().value(0), QFile::decodeName(QByteArray::fromStdString(pdf.string())));
      answer(dialog);
    });
    w.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(opened);
  };

  save([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(std::filesystem::exists(pdf));

  // accept() is protected in QFileDialog but public in QDialog, hence the cast.
  save([](QFileDialog& dialog) { static_cast<QDialog&>(dialog).accept(); });
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(w.window.fixture.folder.read("集計レポート.pdf").substr(0, 5), "%PDF-");

  // A file there is replaced only when the dialog's own question is answered Yes.
  w.window.fixture.folder.write("集計レポート.pdf", "earlier");
  save([](QFileDialog& dialog) {
    // The question opens inside accept() and blocks there, so its answer is scheduled beforehand.
    // By the time it runs, the message box is the active modal widget, not the file dialog.
    WhenModalOpens<QMessageBox>([](QMessageBox& question) { question.button(QMessageBox::No)->click(); });
    static_cast<QDialog&>(dialog).accept();
    EXPECT_TRUE(dialog.isVisible());  // still asking for a name
    dialog.reject();
  });
  EXPECT_EQ(w.window.fixture.folder.read("集計レポート.pdf"), "earlier");
  EXPECT_TRUE(w.window.fixture.dialogs.errors.empty());
}

}  // namespace
