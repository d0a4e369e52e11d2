// Answer lists on screen: items decoded on demand, one line of the list's font per item, and a list of
// 100,000 answers built in one go.
#include <gtest/gtest.h>

#include <QListView>
#include <string>

#include "support/sjis.h"
#include "window_fixture.h"

using testing_support::Sjis;
using testing_support::WindowFixture;

namespace {

// One free-text question, so that panel 1 shows an answer list.
const std::string kSurvey = Sjis("題\r\n説明\r\n\r\n[T]ご意見\r\n");

TEST(AnswerList, ShowsTheItemsOneFontLineHigh) {
  WindowFixture window;
  window::TForm1& form = window.start(kSurvey);
  struct Case {
    toolkit::ListBox* list;
    int itemHeight;
  };
  // The same checks run on a panel's list, with 15-pixel lines, and on the enlarged view's list,
  // with 35-pixel lines.
  for (const Case& c : {Case{form.panel(1).answers, 15}, Case{form.ListBox11, 35}}) {
    SCOPED_TRACE(c.list->name());
    c.list->add(Sjis("とてもおいしい"));
    // Markup in an answer must come back character for character.
    c.list->add(Sjis("<b>量</b>が少ない"));
    window.view->flush();
    auto* view = window.widgetAs<QListView>(c.list);
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->index(0, 0).data().toString(), QString::fromUtf8("とてもおいしい"));
    EXPECT_EQ(model->index(1, 0).data().toString(), QString::fromUtf8("<b>量</b>が少ない"));
    // The second row starts where the first ends, at 15 or 35, so there is no gap between rows.
    EXPECT_EQ(view->visualRect(model->index(1, 0)).top(), c.itemHeight);
    EXPECT_EQ(view->visualRect(model->index(0, 0)).height(), c.itemHeight);
    // A short item still fills the whole width of the view.
    EXPECT_GE(view->visualRect(model->index(0, 0)).width(), view->viewport()->width());
  }
}

TEST(AnswerList, ClearedAndRefilledInOneCommand) {
  WindowFixture window;
  window::TForm1& form = window.start(kSurvey);
  toolkit::ListBox* list = form.panel(1).answers;
  list->add("old");
  // This flush puts "old" into the view's model, so the next one has to replace a row already
  // there.
  window.view->flush();
  list->clear();
  for (int i = 0; i < 100'000; ++i) list->add("answer " + std::to_string(i));
  window.view->flush();
  QAbstractItemModel* model = window.widgetAs<QListView>(list)->model();
  // Were "old" still there, the count would be 100,001 and row 0 would not be "answer 0".
  ASSERT_EQ(model->rowCount(), 100'000);
  EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("answer 0"));
  EXPECT_EQ(model->index(99'999, 0).data().toString(), QStringLiteral("answer 99999"));
  EXPECT_FALSE(window.grab().isNull());
}

}  // namespace
