// What the program adds for keyboard and assistive use paints nothing: through a session of clicks, the
// window as the program opens it and a bare window (shown without those additions) give the same pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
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
  app::TForm1& form = window.start(testing_support::LunchSurvey());
  for (int i = 0; i < 8; ++i) {
    window.fixture.folder.write("data/" + std::to_string(i) + ".ans",
                                LunchAnswers(i < 3 ? 1 : 2, i % 2 ? "おかわりしたい" : "", i < 5 ? "10" : "11"));
  }
  QWidget* top = window.view->window();
  QApplication::setActiveWindow(top);
  std::vector<Grab> grabs;
  auto step = [&](const std::string& what, platform::Button* button) {
    if (button != nullptr) QTest::mouseClick(window.widget(button), Qt::LeftButton);
    window.view->flush();
    grabs.push_back({what, window.grab()});
  };
  step("opening", nullptr);
  step("a tally", form.Button1);
  step("the enlarged view", form.Button3);
  step("the free-text question", form.Button5);
  step("the last question", form.Button5);
  step("back to the overview", form.Button3);
  window.fixture.folder.write("data/9.ans", LunchAnswers(1, "", "x"));
  step("a tally that fails", form.Button1);
  EXPECT_EQ(window.fixture.dialogs.errors.size(), 1u);
  return grabs;
}

TEST(UnchangedPainting, SameWindowWithAndWithoutTheAdditions) {
  const std::vector<Grab> program = Session(false);
  const std::vector<Grab> bare = Session(true);
  ASSERT_EQ(program.size(), bare.size());
  for (std::size_t i = 0; i < program.size(); ++i) {
    SCOPED_TRACE(program[i].after);
    ASSERT_EQ(program[i].image.size(), QSize(994, 697));
    EXPECT_TRUE(program[i].image == bare[i].image);
  }
  // The grabs do show what happened (a failed comparison would not go unnoticed for lack of content).
  EXPECT_FALSE(program[0].image == program[1].image);
  EXPECT_FALSE(program[1].image == program[2].image);
}

}  // namespace
