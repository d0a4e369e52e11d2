// The window on a screen smaller than itself at its scale: its client area scrolls in a window of the
// screen's size, so that the last row of panels can be reached; on a screen that holds it, nothing changes.
#include "qt/screen_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <memory>

#include "support/lunch_survey.h"
#include "window_fixture.h"

namespace {

using testing_support::WindowFixture;

// The window's client area at its size, 994×697.
constexpr QSize kClientArea(994, 697);

struct ScreenCase {
  const char* name;
  QRect available;  // the screen's area without its panels
  bool scrolls;
};

TEST(ScreenFit, OnlyAScreenTooSmallForTheWindowMakesItScroll) {
  const ScreenCase cases[] = {
      {"1280×1024", QRect(0, 0, 1280, 1024), false},
      {"1366×768 with a panel", QRect(0, 0, 1366, 738), false},
      {"just tall enough for the frame", QRect(0, 0, 994, 697 + qt::kFrameAllowance), false},
      {"a pixel too short", QRect(0, 0, 994, 697 + qt::kFrameAllowance - 1), true},
      {"a pixel too narrow", QRect(0, 0, 993, 1024), true},
      {"1366×768 at 125 % with a panel", QRect(0, 0, 1093, 590), true},
      {"a second screen to the right", QRect(1280, 24, 1024, 600), true},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto client = std::make_unique<QWidget>();
    client->resize(kClientArea);
    std::unique_ptr<QScrollArea> area = qt::ScrollWhereTooLarge(*client, c.available);
    EXPECT_EQ(area != nullptr, c.scrolls);
    if (area == nullptr) {
      EXPECT_TRUE(client->isWindow());
      continue;
    }
    EXPECT_EQ(area->widget(), client.get());
    EXPECT_EQ(client->size(), kClientArea) << "the client area keeps its size";
    EXPECT_TRUE(c.available.contains(area->geometry())) << "the window stays on the screen";
    EXPECT_LE(area->height() + qt::kFrameAllowance, c.available.height()) << "room for the title bar";
    area->takeWidget();
    EXPECT_TRUE(client->isWindow());
  }
}

// On the test's offscreen screen (smaller than the window) the client area scrolls: the window is no larger
// than the screen, carries the caption, and each panel, down to the last row, can be brought into view.
TEST(ScreenFit, TheLastRowOfPanelsCanBeReachedOnASmallScreen) {
  WindowFixture window;
  window::TForm1& form = window.start(testing_support::LunchSurvey());
  QWidget* client = window.view->window();
  const QRect available = client->screen()->availableGeometry();
  if (qt::FitsOnScreen(client->size(), available)) GTEST_SKIP() << "the screen holds the window";
  auto* area = qobject_cast<QScrollArea*>(client->window());
  ASSERT_NE(area, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(available.contains(area->frameGeometry()));
  EXPECT_EQ(area->windowTitle(), QString::fromUtf8("Torivo 3　集計の表示"));
  EXPECT_EQ(client->size(), kClientArea);
  for (int number : {1, 4, 5, 8}) {
    SCOPED_TRACE(number);
    QWidget* box = window.widget(form.panel(number).box);
    area->ensureWidgetVisible(box, 0, 0);
    const QRect shown(-client->pos(), area->viewport()->size());
    EXPECT_TRUE(shown.contains(QRect(box->mapTo(client, QPoint(0, 0)), box->size()))) << "panel not in view";
  }
}

}  // namespace
