// What the program adds for keyboard and assistive use paints nothing: through a session of clicks, the
// window as the program opens it (its tooltips and accessible names kept up to date, with an assistive
// client listening) and a bare window (shown without those additions) give the same pixels, also right
// after a tooltip has been shown over it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <string>
#include <vector>

#include "support/lunch_survey.h"
#include "window_fixture.h"

using testing_support::LunchAnswers;
using testing_support::WindowFixture;

namespace {

struct Grab {
  std::string after;
  QImage image;
};

// Clicks through a session with the mouse, as a user would, and grabs the active window after each step.
std::vector<Grab> Session(bool bare) {
  WindowFixture window;
  window.bare = bare;
  window::TForm1& form = window.start(testing_support::LunchSurvey());
  testing_support::WriteEightLunchAnswers(window.fixture.folder);
  QWidget* top = window.view->window();
  QApplication::setActiveWindow(top);
  std::vector<Grab> grabs;
  auto step = [&](const std::string& what, toolkit::Button* button) {
    if (button != nullptr) QTest::mouseClick(window.widget(button), Qt::LeftButton);
    window.view->flush();
    grabs.push_back({what, window.grab()});
  };
  // Shows the tooltip (if any) of a control, then hides it again.
  auto hover = [&](const std::string& what, const toolkit::Control* control) {
    QWidget* widget = window.widget(control);
    const QPoint middle = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &event);
    EXPECT_EQ(QToolTip::isVisible(), !bare) << what;
    QToolTip::hideText();
    grabs.push_back({what, window.grab()});
  };
  step("opening", nullptr);
  step("a tally", form.Button1);
  hover("a tooltip over a cut choice", &form.panel(1).choiceOf(1));
  hover("a tooltip over a bar", &form.panel(1).barOf(2));
  step("the enlarged view", form.Button3);
  hover("a tooltip in the enlarged view", &form.enlargedPanel().countOf(1));
  step("the free-text question", form.Button5);
  step("the last question", form.Button5);
  step("back to the overview", form.Button3);
  window.fixture.folder.write("data/9.ans", LunchAnswers(1, "", "x"));
  step("a tally that fails", form.Button1);
  EXPECT_EQ(window.fixture.dialogs.errors.size(), 1u);
  return grabs;
}

TEST(UnchangedPainting, SameWindowWithAndWithoutTheAdditions) {
  QAccessible::setActive(true);  // as when a screen reader listens: name changes are sent as events
  const std::vector<Grab> program = Session(false);
  QAccessible::setActive(false);
  const std::vector<Grab> bare = Session(true);
  ASSERT_EQ(program.size(), bare.size());
  for (std::size_t i = 0; i < program.size(); ++i) {
    SCOPED_TRACE(program[i].after);
    ASSERT_EQ(program[i].image.size(), QSize(994, 697));
    EXPECT_TRUE(program[i].image == bare[i].image);
  }
  // The grabs do show what happened (a failed comparison would not go unnoticed for lack of content), and a
  // tooltip, once gone, leaves the window as it was.
  auto after = [&](const std::string& what) {
    const auto grab = std::find_if(program.begin(), program.end(), [&](const Grab& g) { return g.after == what; });
    EXPECT_NE(grab, program.end()) << what;
    return grab->image;
  };
  EXPECT_FALSE(after("opening") == after("a tally"));
  EXPECT_FALSE(after("a tally") == after("the enlarged view"));
  EXPECT_TRUE(after("a tally") == after("a tooltip over a bar"));
  EXPECT_TRUE(after("the enlarged view") == after("a tooltip in the enlarged view"));
}

}  // namespace
