// Texts of ten megabytes from an answer file reach the screen as an answer and as the error box's text
// (a value line that is no whole number). The answer shows its beginning, as much as the display takes;
// the box its beginning and its end, which says what went wrong. The longest file names end, in the
// summary, before the buttons on its line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <string>

#include "qt/display.h"
#include "qt/qt_dialogs.h"
#include "support/sjis.h"
#include "window_fixture.h"

using testing_support::Sjis;
using testing_support::WindowFixture;

namespace {

// Ten megabytes of short words, single- and double-byte, so that a box must wrap them.
std::string TenMegabytes() {
  const std::string word = Sjis("1 22 ああ ");
  std::string text;
  text.reserve((10 << 20) + word.size());
  while (text.size() < (10 << 20)) text += word;
  return text;
}

TEST(LongTexts, AnAnswerOfTenMegabytes) {
  WindowFixture window;
  window::TForm1& form = window.start(Sjis("題\r\n説明\r\n\r\n[T]ご意見\r\n"));
  const std::string answer = TenMegabytes();
  form.panel(1).answers->add(answer);
  window.view->flush();
  QAbstractItemModel* model = window.widgetAs<QListView>(form.panel(1).answers)->model();
  ASSERT_EQ(model->rowCount(), 1);
  const QString shown = model->index(0, 0).data().toString();
  EXPECT_EQ(shown.size(), static_cast<qsizetype>(qt::kMaxDisplayChars));
  EXPECT_TRUE(shown.startsWith(QString::fromUtf8("1 22 ああ 1 22")));
  EXPECT_FALSE(window.grab().isNull());
}

TEST(LongTexts, AnErrorBoxOfTenMegabytes) {
  qt::FlushQueue queue;
  qt::QtDialogs dialogs(queue);
  const std::string message = "'" + TenMegabytes() + Sjis("' は整数ではありません.");
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    EXPECT_FALSE(box->grab().isNull());
    box->done(0);
  });
  dialogs.showError("Torivo", message);
  EXPECT_EQ(text.size(), static_cast<qsizetype>(qt::kMaxDisplayChars + 1));
  EXPECT_TRUE(text.startsWith(QString::fromUtf8("'1 22 ああ 1 22"))) << text.left(20).toStdString();
  EXPECT_TRUE(text.endsWith(QString::fromUtf8(" ああ ' は整数ではありません."))) << text.right(20).toStdString();
  EXPECT_EQ(text.count(QChar(0x2026)), 1);
}

TEST(LongTexts, TheSummaryOfALongFileNameEndsBeforeTheButtons) {
  WindowFixture window;
  window::TForm1& form = window.start(Sjis("題\r\n説明\r\n\r\n[R]色\r\n赤\r\n"));
  std::string fullWidth;  // characters one em wide, as wide as a Japanese font's characters are
  for (int i = 0; i < 80; ++i) fullWidth += "Ｗ";
  for (const std::string& name : {std::string(251, 'W') + ".ans", fullWidth + ".ans"}) {
    SCOPED_TRACE(name.substr(0, 8));
    window.fixture.folder.write("data/" + name, "PC\nN\n[Q1R]\nx\n");
    form.Button1->click();
    ASSERT_EQ(window.fixture.dialogs.errors.size(), 1u);
    window.fixture.dialogs.errors.clear();
    // In the overview, and in the enlarged view the summary still ends before "１問ごと拡大表示"'s place.
    for (int view = 0; view < 2; ++view) {
      window.view->flush();
      ASSERT_TRUE(window.shown(form.LblSum));
      EXPECT_EQ(window.shown(form.Button4), view == 1);
      const QRect summary = window.widget(form.LblSum)->geometry();
      for (const toolkit::Button* button : {form.Button1, form.Button3}) {
        if (window.shown(button)) {
          EXPECT_LE(summary.x() + summary.width(), window.widget(button)->x());
        }
      }
      form.Button3->click();
    }
    std::filesystem::remove(window.fixture.folder.path() / "data" / name);
  }
}

}  // namespace
