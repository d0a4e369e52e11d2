// The guide of a whole survey: the one compiled in is the one in the sources and tells every step of the
// round; F1 opens it over the tally window, greyed-out menu or not, Esc closes it, and it follows no link
// that leads out of it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "qt/guide_window.h"
#include "support/lunch_survey.h"
#include "window_fixture.h"

namespace {

QString SourceGuide() {
  QFile file(QStringLiteral(TORIVO_GUIDE_SOURCE));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << TORIVO_GUIDE_SOURCE;
  return QString::fromUtf8(file.readAll());
}

QDialog* OpenGuide(QWidget* over) {
  return over->window()->findChild<QDialog*>(QStringLiteral("torivoGuide"), Qt::FindDirectChildrenOnly);
}

TEST(Guide, IsTheOneInTheSourcesAndTellsEveryStepOfTheRound) {
  const QString guide = qt::GuideHtml();
  ASSERT_FALSE(guide.isEmpty());
  EXPECT_EQ(guide, SourceGuide());
  for (const char* heading :
       {"<h1><a name=\"top\"></a>Torivo 3 の使い方</h1>", "見本のアンケートで試す</h2>", "アンケートを作る</h2>",
        "回答してもらう</h2>", "集計する</h2>", "レポートを印刷・保存する</h2>", "回答を消去して次のアンケートへ</h2>",
        "キーの一覧</h2>"}) {
    EXPECT_TRUE(guide.contains(QString::fromUtf8(heading))) << heading;
  }
  // The names the user meets on screen and on the command line.
  for (const char* name :
       {"Torivo 3 回答", "新しいアンケートを作る…", "アンケートを編集…", "見本のアンケートを使う(M)…", "アンケート集計",
        "データの消去", "--answer", "--edit", "F1", "Ctrl+P", "Ctrl+S", "Ctrl+E", "右クリック"}) {
    EXPECT_TRUE(guide.contains(QString::fromUtf8(name))) << name;
  }
}

// The tally window before any tally, its menu's items greyed out.
struct TallyWindow {
  testing_support::WindowFixture window;
  QWidget* top;
  TallyWindow() : top((window.start(testing_support::LunchSurvey()), window.view->window())) {}
  void key(Qt::Key key) {
    QApplication::setActiveWindow(top);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : top, key);
  }
};

TEST(Guide, OpensOnF1OverTheTallyWindowOnceAndClosesOnEsc) {
  TallyWindow tally;
  const QImage before = tally.window.grab();
  qt::OpenGuideOnF1(tally.top);
  EXPECT_EQ(tally.window.grab(), before) << "the window looks as it did";
  ASSERT_EQ(OpenGuide(tally.top), nullptr);

  tally.key(Qt::Key_F1);
  QPointer<QDialog> guide = OpenGuide(tally.top);
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(guide->isVisible());
  EXPECT_FALSE(guide->isModal()) << "the window stays usable beside the guide";
  EXPECT_EQ(guide->windowTitle(), QString::fromUtf8("Torivo 3 の使い方"));
  auto* browser = guide->findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->toPlainText().contains(QString::fromUtf8("回答を消去して次のアンケートへ")));
  EXPECT_EQ(browser->accessibleName(), guide->windowTitle());

  tally.key(Qt::Key_F1);  // brought forward, not opened twice
  EXPECT_EQ(tally.top->window()->findChildren<QDialog*>(QStringLiteral("torivoGuide")).size(), 1);

  QApplication::setActiveWindow(guide);
  QTest::keyClick(browser, Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guide.isNull() || !guide->isVisible());
}

TEST(Guide, FollowsLinksWithinItselfOnly) {
  TallyWindow tally;
  qt::ShowGuide(tally.top);
  QPointer<QDialog> guide = OpenGuide(tally.top);
  ASSERT_NE(guide, nullptr);
  auto* browser = guide->findChild<QTextBrowser*>();
  guide->resize(500, 300);
  QApplication::processEvents();
  const QString html = browser->toHtml();
  // A click on a link goes through anchorClicked alone: the browser itself never fetches or hands one out.
  EXPECT_FALSE(browser->openLinks());
  EXPECT_FALSE(browser->openExternalLinks());

  for (const char* away : {"https://example.com/", "file:///etc/passwd", "other.html#delete", "mailto:a@example.com"}) {
    emit browser->anchorClicked(QUrl(QString::fromLatin1(away)));
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0) << away;
    EXPECT_EQ(browser->toHtml(), html) << away;
    EXPECT_TRUE(browser->source().isEmpty()) << away;
  }
  emit browser->anchorClicked(QUrl(QStringLiteral("#delete")));
  EXPECT_GT(browser->verticalScrollBar()->value(), 0);
  EXPECT_EQ(browser->toHtml(), html);
  guide->close();
}

}  // namespace
