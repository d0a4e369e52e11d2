// Following the data folder with the system's real change notices (QFileSystemWatcher) on Qt's offscreen
// platform: an answer file written by the answer writer, copied in, or renamed into the folder leads to one
// tally, and the panels show the new figures within a second or two.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "answering/answer_file_writer.h"
#include "qt/peers.h"
#include "qt/qt_folder_watch.h"
#include "support/lunch_survey.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "tally/figures.h"
#include "window/app/window_texts.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LunchAnswers;
using testing_support::Sjis;

struct FollowedWindow {
  testing_support::WindowFixture window;
  qt::QtFolderWatch watch;
  struct Commands : toolkit::BusyIndicator {
    int started = 0;
    void commandStarted() override { ++started; }
    void commandEnded() override {}
  } commands;

  FollowedWindow() {
    window.fixture.program.application().setBusyIndicator(&commands);
    window.form().setFolderWatch(&watch);
    window.start(testing_support::LunchSurvey());
    testing_support::WriteEightLunchAnswers(window.fixture.folder);
    window.form().setFollowing(true);
  }
  QString shownCount(int row) {
    window.view->flush();
    return window.widgetAs<qt::LabelWidget>(&window.form().panel(1).countOf(row))->text();
  }
  // Runs the event loop until `done` holds, for at most a few seconds; whether it came to hold.
  static bool runUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }
  // Lets the loop run a while longer, for a tally that should not come.
  static void runFor(int milliseconds) {
    runUntil([] { return false; }, milliseconds);
  }
};

TEST(FollowingOnScreen, FilesWrittenCopiedOrRenamedIntoTheFolderEachLeadToOneTally) {
  FollowedWindow w;
  ASSERT_TRUE(FollowedWindow::runUntil([&] { return w.shownCount(2) == QStringLiteral("5人"); }));
  FollowedWindow::runFor(400);
  const testing_support::ScratchFolder elsewhere;
  elsewhere.write("copied.ans", LunchAnswers(2, ""));
  elsewhere.write("moved.ans", LunchAnswers(2, ""));

  struct Case {
    const char* how;
    std::function<void()> arrive;
  };
  auto& fixture = w.window.fixture;
  const Case cases[] = {
      {"the answer writer",
       [&] {
         answering::Answers answers;
         answers.question(1).pick(2) = true;
         answering::WriteAnswerFile(*fixture.state.StartDir, fixture.state.survey, answers);
       }},
      {"a copy", [&] { fs::copy_file(elsewhere.path() / "copied.ans", fixture.folder.path() / "data/copied.ans"); }},
      {"a rename", [&] { fs::rename(elsewhere.path() / "moved.ans", fixture.folder.path() / "data/moved.ans"); }},
  };
  int expected = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const int tallies = w.commands.started;
    c.arrive();
    ++expected;
    const QString wanted = QString::number(expected) + QStringLiteral("人");
    EXPECT_TRUE(FollowedWindow::runUntil([&] { return w.shownCount(2) == wanted; })) << w.shownCount(2).toStdString();
    FollowedWindow::runFor(400);  // nothing more comes of the one change
    EXPECT_EQ(w.commands.started, tallies + 1);
  }
  EXPECT_TRUE(fixture.dialogs.errors.empty());
  EXPECT_EQ(fixture.form->LblSum->text(), tally::RespondentsText(11));
}

}  // namespace
