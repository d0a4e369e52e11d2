// Hovering the window: the widgets carry the tooltips that the window computes from its controls, an answer
// list's items theirs, and Qt shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QListView>
#include <QToolTip>
#include <string>

#include "support/lunch_survey.h"
#include "support/sjis.h"
#include "window_fixture.h"

using testing_support::WindowFixture;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// What Qt shows when the pointer rests on the middle of the widget.
QString Hover(QWidget* widget) {
  const QPoint middle = widget->rect().center();
  QHelpEvent event(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
  QApplication::sendEvent(widget, &event);
  const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return shown;
}

TEST(ToolTipsOnScreen, WidgetsFollowTheirControls) {
  WindowFixture window;
  window::TForm1& form = window.start(testing_support::LunchSurvey());
  testing_support::WriteEightLunchAnswers(window.fixture.folder);
  EXPECT_EQ(window.widget(&form.panel(1).choiceOf(1))->toolTip(), U("とてもおいしい"));
  EXPECT_EQ(window.widget(form.Label1)->toolTip(), U("給食アンケート"));

  form.Button1->click();
  window.view->flush();
  EXPECT_EQ(window.widget(&form.panel(1).choiceOf(1))->toolTip(), U("とてもおいしい：3人／8人（37.5%）"));
  EXPECT_EQ(window.widget(&form.panel(1).barOf(2))->toolTip(), U("おいしい：5人／8人（62.5%）"));
  EXPECT_EQ(window.widget(&form.panel(1).countOf(3))->toolTip(), QString());  // hidden
  EXPECT_EQ(Hover(window.widget(&form.panel(1).countOf(1))), U("とてもおいしい：3人／8人（37.5%）"));
  EXPECT_EQ(Hover(window.widget(form.panel(1).question)), U("給食はおいしいですか？\n回答 8人　無回答 0人"));

  auto* list = window.widgetAs<QListView>(form.panel(2).answers);
  ASSERT_EQ(list->model()->rowCount(), 4);
  EXPECT_EQ(list->model()->index(0, 0).data(Qt::ToolTipRole).toString(), U("おかわりしたい"));

  // The enlarged view alike.
  form.Button3->click();
  window.view->flush();
  EXPECT_EQ(Hover(window.widget(&form.enlargedPanel().choiceOf(2))), U("おいしい：5人／8人（62.5%）"));
}

}  // namespace
