// Labels on screen: bars exactly N cells long, the size modes, and texts far too long to be seen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPushButton>
#include <string>

#include "base/text.h"
#include "qt/display.h"
#include "qt/peers.h"
#include "support/sjis.h"
#include "support/windows_cp932.h"
#include "window_fixture.h"

using testing_support::Sjis;
using testing_support::WindowFixture;

namespace {

const std::string kSurvey = Sjis("題\r\n説明\r\n\r\n[R]好きな色は\r\n赤\r\n青\r\n");

class LabelsOnScreen : public ::testing::Test {
 protected:
  void SetUp() override { window.start(kSurvey); }
  int widthOf(const toolkit::Control* control) { return window.widget(control)->width(); }
  WindowFixture window;
};

TEST_F(LabelsOnScreen, BarOfNSpacesIsNCellsLong) {
  window::TForm1& form = window.form();
  toolkit::Label* panelBar = form.panel(1).bar[1];
  toolkit::Label* enlargedBar = form.enlargedPanel().bar[1];
  for (std::size_t n : {1u, 2u, 7u, 42u, 50u, 60u, 400u}) {
    SCOPED_TRACE(n);
    panelBar->setText(base::StringOfChar(' ', n));
    panelBar->show();
    enlargedBar->setText(base::StringOfChar(' ', n));
    window.view->flush();
    EXPECT_EQ(widthOf(panelBar), static_cast<int>(8 * n));
    EXPECT_EQ(widthOf(enlargedBar), static_cast<int>(18 * n));
    EXPECT_EQ(window.widget(panelBar)->height(), 15);
    EXPECT_EQ(window.widget(enlargedBar)->height(), 35);
  }
}

TEST_F(LabelsOnScreen, BarIsPaintedInItsRowColourAndCutAtThePanelEdge) {
  window::TForm1& form = window.form();
  toolkit::Label* bar = form.panel(1).bar[0];  // row 1: blue, at 144 in panel 1 (8, 96)
  bar->setText(base::StringOfChar(' ', 3));
  bar->show();
  window.view->flush();
  QImage image = window.grab();
  const int y = 96 + 48 + 7;
  EXPECT_EQ(QColor(image.pixel(8 + 144, y)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(image.pixel(8 + 144 + 23, y)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(image.pixel(8 + 144 + 24, y)), QColor(255, 255, 255));

  bar->setText(base::StringOfChar(' ', 50));  // 400 px, past the panel's right edge at 481
  window.view->flush();
  image = window.grab();
  EXPECT_EQ(QColor(image.pixel(8 + 470, y)), QColor(0, 0, 255));
  EXPECT_EQ(QColor(image.pixel(8 + 481 + 2, y)), QColor(192, 220, 192));
}

TEST_F(LabelsOnScreen, HugeTextBuildsNoHugeWidget) {
  toolkit::Label* bar = window.form().panel(1).bar[0];
  bar->setText(base::StringOfChar(' ', 2'000'000));  // 16,000,000 px if it were all laid out
  bar->show();
  window.view->flush();
  auto* widget = window.widgetAs<qt::LabelWidget>(bar);
  EXPECT_EQ(widget->width(), qt::kMaxLabelWidth);
  EXPECT_LE(static_cast<std::size_t>(widget->text().size()), qt::kMaxDisplayChars);
  EXPECT_FALSE(window.grab().isNull());

  // The same for a proportional label and a list item.
  window.form().Label2->setText(Sjis(std::string(3'000'000 / 3, 'x') + "あ"));
  window.form().panel(1).answers->add(std::string(4'000'000, 'y'));
  window.form().panel(1).answers->show();
  window.view->flush();
  EXPECT_LE(widthOf(window.form().Label2), qt::kMaxLabelWidth);
  EXPECT_FALSE(window.grab().isNull());
}

TEST_F(LabelsOnScreen, SizeModes) {
  window::TForm1& form = window.form();
  // Auto: as wide as the text in cells (a double-byte character takes two), one line high; an empty
  // text measures as one space.
  toolkit::Label* choice = form.panel(1).choice[0];
  choice->setText(Sjis("赤い色ab"));
  window.view->flush();
  EXPECT_EQ(window.widget(choice)->geometry(), QRect(8, 48, 8 * 8, 15));
  choice->setText("");
  window.view->flush();
  EXPECT_EQ(widthOf(choice), 8);

  // An auto label given a width keeps it, clipping, until its text changes.
  choice->setText(std::string(20, 'z'));
  choice->setWidth(80);
  window.view->flush();
  EXPECT_EQ(widthOf(choice), 80);
  choice->setText(std::string(12, 'z'));
  window.view->flush();
  EXPECT_EQ(widthOf(choice), 96);

  // Fixed and wrapped labels keep their size whatever the text.
  toolkit::Label* count = form.panel(1).count[0];
  count->setText(Sjis("123456789人"));
  toolkit::Label* question = form.panel(1).question;
  question->setText(Sjis(std::string(200, 'w') + " とても長い質問"));
  window.view->flush();
  EXPECT_EQ(window.widget(count)->geometry(), QRect(96, 48, 49, 17));
  EXPECT_EQ(window.widget(question)->geometry(), QRect(8, 8, 465, 33));
  EXPECT_EQ(window.widget(form.Lbl110)->geometry(), QRect(8, 40, 953, 65));
}

TEST_F(LabelsOnScreen, TextsAreDecodedForDisplay) {
  window::TForm1& form = window.form();
  EXPECT_EQ(window.widgetAs<qt::LabelWidget>(form.Label1)->text(), QString::fromUtf8("題"));
  EXPECT_EQ(window.widgetAs<qt::LabelWidget>(form.panel(1).choice[1])->text(), QString::fromUtf8("青"));
  EXPECT_EQ(window.widgetAs<qt::LabelWidget>(form.panel(1).question)->text(), QString::fromUtf8("好きな色は"));
  EXPECT_EQ(static_cast<QPushButton*>(window.widget(form.Button3))->text(), QString::fromUtf8("１問ごと拡大表示"));
}

// Where Windows' code page 932 differs from other CP932 and Shift_JIS mappings, a label holds what Windows shows.
TEST_F(LabelsOnScreen, TextsAreDecodedAsWindowsDecodesThem) {
  toolkit::Label* label = window.form().panel(1).question;
  for (const testing_support::WindowsCp932Case& c : testing_support::kWindowsCp932Cases) {
    SCOPED_TRACE(c.what);
    label->setText(testing_support::Framed(c.cp932));
    window.view->flush();
    EXPECT_EQ(window.widgetAs<qt::LabelWidget>(label)->text(), QString::fromStdString(testing_support::Framed(c.utf8)));
  }
}

TEST_F(LabelsOnScreen, ControlsWithoutAFontOfTheirOwnFollowTheirPanel) {
  window::TForm1& form = window.form();
  form.panel(1).box->setFont({toolkit::FontFace::Proportional, 20, false});
  window.view->flush();
  EXPECT_EQ(window.widget(form.panel(1).question)->font().pixelSize(), 20);
  EXPECT_EQ(window.widget(form.panel(1).answers)->font().pixelSize(), 20);
  EXPECT_EQ(window.widget(form.panel(1).choice[0])->font().pixelSize(), 15);  // its own fixed-pitch font
}

// Counts the widget's resize events: one per applied geometry change.
class ResizeCounter : public QObject {
 public:
  int resizes = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) ++resizes;
    return false;
  }
};

TEST_F(LabelsOnScreen, ManyChangesInOneCommandCostOneUpdate) {
  toolkit::Label* bar = window.form().panel(1).bar[0];
  bar->show();
  window.view->flush();
  QWidget* widget = window.widget(bar);
  const int before = widget->width();
  ResizeCounter counter;
  widget->installEventFilter(&counter);

  for (std::size_t n = 1; n <= 5000; ++n) bar->setText(base::StringOfChar(' ', n % 97 + 1));
  EXPECT_EQ(widget->width(), before) << "nothing is applied before the flush";
  // The flush is posted to the event loop: running the loop applies it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  EXPECT_EQ(widget->width(), 8 * (5000 % 97 + 1));
  EXPECT_EQ(counter.resizes, 1);
  EXPECT_FALSE(window.queue.pending());
}

}  // namespace
