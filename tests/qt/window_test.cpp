// The main window as the user sees it: geometry, colours, stacking and the start-up failure state.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <string>

#include "qt/peers.h"
#include "support/sjis.h"
#include "window_fixture.h"

using testing_support::Sjis;
using testing_support::WindowFixture;

namespace {

// The window's background colour, by which the tests tell bare window from panel.
const QColor kMoneyGreen(192, 220, 192);
const QColor kWhite(255, 255, 255);

// A survey of `questions` one-choice questions, each with two short choices.
std::string Survey(int questions) {
  // A title, a description and an empty line come first; then each question has its heading, its
  // two choices and a closing empty line. Survey(2) thus has 3 + 2 * 4 = 11 lines.
  std::string text = "集計テスト\r\n説明\r\n\r\n";
  for (int q = 1; q <= questions; ++q) text += "[R]質問" + std::to_string(q) + "\r\nはい\r\nいいえ\r\n\r\n";
  return Sjis(text);
}

// QColor drops the pixel's alpha here, so the result compares equal to the opaque constants above.
QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

// Every pixel of the rectangle has the colour.
::testing::AssertionResult Filled(const QImage& image, const QRect& rect, const QColor& color) {
  // QRect's bottom() and right() are the last row and column inside it, hence the <=. QRect(0, 96,
  // 8, 590) covers x 0 to 7 and y 96 to 685. The first pixel that differs ends the search and is
  // named in the message.
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (At(image, x, y) != color) {
        return ::testing::AssertionFailure() << "(" << x << "," << y << ") is " << At(image, x, y).name().toStdString()
                                             << ", not " << color.name().toStdString();
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(MainWindow, CaptionClientAreaAndBackground) {
  WindowFixture window;
  window.start(Survey(10));
  QWidget* top = window.view->window();
  EXPECT_EQ(top->windowTitle(), QString::fromUtf8("Torivo 3\u3000集計の表示"));
  EXPECT_EQ(top->size(), QSize(994, 697));
  EXPECT_FALSE(top->windowIcon().isNull());

  const QImage image = window.grab();
  ASSERT_EQ(image.size(), QSize(994, 697));
  // Left of the panels, between the columns, below them, and right of the buttons.
  EXPECT_TRUE(Filled(image, QRect(0, 96, 8, 590), kMoneyGreen));
  // The left column of panels covers x 8 to 488 and the right one starts at 504, which leaves the
  // 15 pixels from 489 to 503.
  EXPECT_TRUE(Filled(image, QRect(489, 96, 15, 590), kMoneyGreen));
  EXPECT_TRUE(Filled(image, QRect(0, 665, 994, 32), kMoneyGreen));
  // The right column ends at 504 + 481 - 1 = 985, so the 8 pixels from 986 to the edge at 993 are
  // bare.
  EXPECT_TRUE(Filled(image, QRect(986, 0, 8, 697), kMoneyGreen));
}

TEST(MainWindow, PanelsOneAndFiveStandWhereTheLayoutPutsThem) {
  WindowFixture window;
  window::TForm1& form = window.start(Survey(10));
  const QImage image = window.grab();
  // One panel from the top of each column: both start at y 96, and only the left edge differs.
  for (int n : {1, 5}) {
    SCOPED_TRACE(n);
    const QRect panel(n == 1 ? 8 : 504, 96, 481, 137);
    EXPECT_EQ(window.widget(form.panel(n).box)->geometry(), panel);
    // The panel's edges are its own (frame or white); just outside is the window's green.
    for (int y = panel.top(); y <= panel.bottom(); y += 8) {
      EXPECT_NE(At(image, panel.left(), y), kMoneyGreen) << y;
      EXPECT_NE(At(image, panel.right(), y), kMoneyGreen) << y;
      EXPECT_EQ(At(image, panel.left() - 1, y), kMoneyGreen) << y;
      EXPECT_EQ(At(image, panel.right() + 1, y), kMoneyGreen) << y;
    }
    // Steps of 8 hit both ends exactly: the width of 481 gives x from left to left + 480, and the
    // height of 137 gives y from 96 to 232. All four corners are therefore among the samples.
    for (int x = panel.left(); x <= panel.right(); x += 8) {
      EXPECT_NE(At(image, x, panel.top()), kMoneyGreen) << x;
      EXPECT_NE(At(image, x, panel.bottom()), kMoneyGreen) << x;
      EXPECT_EQ(At(image, x, panel.top() - 1), kMoneyGreen) << x;
      EXPECT_EQ(At(image, x, panel.bottom() + 1), kMoneyGreen) << x;
    }
    // White inside, where no label reaches (the counts and bars are hidden after start-up).
    EXPECT_TRUE(Filled(image, QRect(panel.left() + 8, panel.top(), 465, 6), kWhite));
    // The area to the right of the choices, which would not be all white if a count or a bar were
    // showing.
    EXPECT_TRUE(Filled(image, QRect(panel.left() + 200, panel.top() + 48, 270, 80), kWhite));
  }
}

TEST(MainWindow, PanelsNineAndTenLieBeneathSevenAndEight) {
  WindowFixture window;
  window::TForm1& form = window.start(Survey(10));
  // Both panels must count as shown first; if they were hidden already, hiding them below would
  // prove nothing.
  ASSERT_TRUE(window.shown(form.panel(9).box));
  ASSERT_TRUE(window.shown(form.panel(10).box));
  EXPECT_EQ(window.widget(form.panel(9).box)->geometry(), QRect(504, 384, 481, 113));
  const QImage withNineAndTen = window.grab();

  form.panel(9).box->hide();
  form.panel(10).box->hide();
  // Changes to the controls have to be flushed before the grab can show them.
  window.view->flush();
  EXPECT_EQ(window.grab(), withNineAndTen) << "panels 9 and 10 show through";

  // Not vacuous: without panel 7 the place shows panel 9.
  form.panel(9).box->show();
  // Panel 10 stays hidden, so the change in the picture comes from panel 7 going and panel 9
  // showing in its place.
  form.panel(7).box->hide();
  window.view->flush();
  EXPECT_NE(window.grab(), withNineAndTen);
}

TEST(MainWindow, ChildrenAreStackedAndFocusedInTheLayoutsOrder) {
  WindowFixture window;
  window::TForm1& form = window.start(Survey(10));
  // Qt keeps siblings bottom to top in its children list.
  std::vector<QWidget*> stacked;
  // The list can also hold children that are not widgets; the cast gives null for those and they
  // are left out.
  for (QObject* child : window.view->window()->children()) {
    if (auto* w = qobject_cast<QWidget*>(child)) stacked.push_back(w);
  }
  std::vector<QWidget*> expected;
  // Controls without a widget are skipped, so both lists hold widgets only and can be compared
  // pointer by pointer.
  for (toolkit::Control* control : form.stackingOrder()) {
    if (QWidget* w = window.widget(control)) expected.push_back(w);
  }
  EXPECT_EQ(stacked, expected);

  // Tab goes from one answer list or button to the next in the layout's order.
  std::vector<QWidget*> focusable;
  for (toolkit::Control* control : form.focusOrder()) {
    if (QWidget* w = window.widget(control)) focusable.push_back(w);
  }
  // Takes at least one step, then passes over widgets that Tab does not stop at. The focus chain
  // is a ring, so the search ends as long as one widget in it accepts Tab.
  auto nextTabStop = [](QWidget* widget) {
    do widget = widget->nextInFocusChain();
    while ((widget->focusPolicy() & Qt::TabFocus) == 0);
    return widget;
  };
  ASSERT_EQ(focusable.size(), form.focusOrder().size() - 1);  // the file list has no widget
  // Checks each neighbouring pair; what follows the last stop is left open.
  for (std::size_t i = 0; i + 1 < focusable.size(); ++i) {
    EXPECT_EQ(nextTabStop(focusable[i]), focusable[i + 1]) << i;
  }
  EXPECT_EQ(window.widget(form.panel(1).question)->focusPolicy(), Qt::NoFocus);
}

TEST(MainWindow, PanelOfAnAbsentQuestionIsHidden) {
  WindowFixture window;
  window::TForm1& form = window.start(Survey(6));
  EXPECT_TRUE(window.shown(form.panel(6).box));
  for (int n = 7; n <= 10; ++n) EXPECT_FALSE(window.shown(form.panel(n).box)) << n;
  const QImage image = window.grab();
  // With six questions the right column ends with panel 6, so the places of panels 7 to 10, y 384
  // to 664, show the background.
  EXPECT_TRUE(Filled(image, QRect(504, 384, 481, 281), kMoneyGreen));
  // A point inside panel 6, (704, 260), as the counterpart: the column is not simply empty.
  EXPECT_NE(At(image, 504 + 200, 240 + 20), kMoneyGreen);
}

TEST(MainWindow, ResizingKeepsEveryControlInPlace) {
  WindowFixture window;
  window::TForm1& form = window.start(Survey(3));
  QWidget* button1 = window.widget(form.Button1);
  EXPECT_EQ(button1->geometry(), QRect(695, 51, 185, 41));
  // Larger in both directions than the 994 by 697 it opens with, so a control tied to the right or
  // bottom edge would move or stretch.
  window.view->window()->resize(1200, 900);
  EXPECT_EQ(button1->geometry(), QRect(695, 51, 185, 41));
  EXPECT_EQ(window.widget(form.panel(3).box)->geometry(), QRect(8, 384, 481, 137));
}

TEST(MainWindow, MissingDefinitionGivesOneErrorBoxThenTheStartUpFailureState) {
  WindowFixture window;
  // No definition file is written, so start-up fails on its own and the form keeps the texts it
  // was built with.
  window::TForm1& form = window.startWithoutDefinition();
  const auto& errors = window.fixture.dialogs.errors;
  // Asserted, not expected, because the next lines read the first entry.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].caption, Sjis("Torivo 3 集計用紙"));
  EXPECT_EQ(errors[0].message, Sjis("ファイルが見つかりません."));

  EXPECT_EQ(window.widgetAs<qt::LabelWidget>(form.Label1)->text(), QStringLiteral("Label1"));
  EXPECT_EQ(window.widgetAs<qt::LabelWidget>(form.Label2)->text(), QString::fromUtf8("このアンケートの説明"));
  EXPECT_FALSE(window.shown(form.panel(1).box));
  for (int n = 2; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const window::QuestionPanel& panel = form.panel(n);
    ASSERT_TRUE(window.shown(panel.box));
    EXPECT_EQ(window.widgetAs<qt::LabelWidget>(panel.question)->text(), QStringLiteral("Label Quest"));
    QWidget* list = window.widget(panel.answers);
    ASSERT_TRUE(window.shown(panel.answers));
    // The list lies above every choice label and covers it.
    const QObjectList& siblings = list->parentWidget()->children();
    // Both geometries are relative to the same parent and can be compared directly. A lower index
    // among the siblings means further down in the stack.
    for (toolkit::Label* choice : panel.choice) {
      QWidget* label = window.widget(choice);
      EXPECT_TRUE(window.shown(choice));
      EXPECT_TRUE(list->geometry().contains(label->geometry())) << choice->name();
      EXPECT_LT(siblings.indexOf(label), siblings.indexOf(list)) << choice->name();
    }
    // The lists are shown, but nothing was loaded to fill them.
    EXPECT_EQ(static_cast<QAbstractItemView*>(list)->model()->rowCount(), 0);
  }
  // Panels 9 and 10 are shown with their first caption, beneath 7 and 8.
  EXPECT_TRUE(window.shown(form.panel(9).box));
  EXPECT_EQ(window.widgetAs<qt::GroupBoxWidget>(form.panel(9).box)->caption(), QStringLiteral("GroupBox1"));
}

}  // namespace
