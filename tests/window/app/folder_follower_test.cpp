// Following the data folder on headless controls, its notices and timers faked: a change gives one tally a
// moment later, changes close together one tally, a folder without notices is still followed by looking,
// a bad file is boxed once, nothing tallies while a command runs, and deleting stays as safe as it is.
#include "window/app/folder_follower.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/change_hook.h"
#include "support/fake_folder_watch.h"
#include "support/form_fixture.h"
#include "support/lunch_survey.h"
#include "support/sjis.h"
#include "tally/figures.h"
#include "window/app/window_texts.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::LunchAnswers;
using testing_support::Sjis;
using window::FolderFollower;
using window::TForm1;
using Timer = toolkit::FolderWatch::Timer;

// The lunch survey with its eight answers, followed from the start.
class FollowingTheFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.program.application().setBusyIndicator(&commands);
    form.setFolderWatch(&watch);
    fx.start(testing_support::LunchSurvey());
    testing_support::WriteEightLunchAnswers(fx.folder);
    ASSERT_TRUE(form.PopupMenu1.choose(TForm1::kFollowItem));
    let(0ms);  // turned on, it tallies the folder as it is
    ASSERT_EQ(tallies(), 1u);
    ASSERT_TRUE(fx.dialogs.errors.empty());
  }

  // Lets time pass on the event loop, where the follower's commands are its tallies.
  void let(std::chrono::milliseconds span) {
    const bool outer = !commands.counting;
    commands.counting = true;
    watch.pass(span);
    if (outer) commands.counting = false;
  }
  std::size_t tallies() const { return commands.started; }
  // The number of files the last tally listed, as the summary tells.
  std::size_t lastListed() const { return listedCounts.empty() ? 0 : listedCounts.back(); }
  // An answer file arrives, and the system says so.
  void arrive(const std::string& name, const std::string& bytes) {
    fx.folder.write("data/" + name, bytes);
    watch.notice();
  }
  const base::Bytes& count(int row) const { return form.panel(1).countOf(row).text(); }

  testing_support::FormFixture fx;
  TForm1& form = *fx.form;
  testing_support::FakeFolderWatch watch;
  struct Commands : toolkit::BusyIndicator {
    bool counting = false;
    std::size_t started = 0;
    void commandStarted() override { started += counting ? 1 : 0; }
    void commandEnded() override {}
  } commands;
  std::vector<std::size_t> listedCounts;
  testing_support::ChangeHook summary{*form.LblSum, [this](toolkit::Control& label, toolkit::Aspect aspect) {
                                        if (aspect != toolkit::Aspect::Text) return;
                                        for (std::size_t n = 0; n <= 100; ++n) {
                                          if (static_cast<toolkit::Label&>(label).text() == tally::RespondentsText(n))
                                            listedCounts.push_back(n);
                                        }
                                      }};
};

TEST_F(FollowingTheFolder, TurnsOnWithItsSignAndANewFileGivesOneTallyWithTheNewFigures) {
  EXPECT_TRUE(form.following());
  EXPECT_TRUE(form.PopupMenu1.item(TForm1::kFollowItem).checked);
  ASSERT_EQ(fx.dialogs.done.size(), 1u);
  EXPECT_EQ(fx.dialogs.done[0], window::texts::kFollowingOn);
  EXPECT_EQ(fs::path(watch.watched), fs::canonical(fx.folder.path() / "data"));
  EXPECT_EQ(lastListed(), 8u);
  EXPECT_EQ(count(2), Sjis("5人"));

  arrive("8.ans", LunchAnswers(2, ""));
  let(FolderFollower::kQuiet - 1ms);
  EXPECT_EQ(tallies(), 1u);  // the folder is not quiet yet
  let(1ms);
  EXPECT_EQ(tallies(), 2u);
  EXPECT_EQ(lastListed(), 9u);
  EXPECT_EQ(count(2), Sjis("6人"));
  EXPECT_EQ(form.LblSum->text(), tally::RespondentsText(9));

  fs::remove(fx.folder.path() / "data/0.ans");  // a removed file too
  watch.notice();
  let(FolderFollower::kQuiet);
  EXPECT_EQ(lastListed(), 8u);
  EXPECT_EQ(count(1), Sjis("2人"));
  EXPECT_TRUE(fx.dialogs.errors.empty());
  EXPECT_TRUE(form.lastDocument().has_value());

  ASSERT_TRUE(form.PopupMenu1.choose(TForm1::kFollowItem));  // off again: nothing follows
  EXPECT_FALSE(form.following());
  EXPECT_FALSE(form.PopupMenu1.item(TForm1::kFollowItem).checked);
  EXPECT_EQ(fx.dialogs.done.back(), window::texts::kFollowingOff);
  EXPECT_TRUE(watch.watched.empty());
  arrive("9.ans", LunchAnswers(1, ""));
  let(10s);
  EXPECT_EQ(tallies(), 3u);
}

TEST_F(FollowingTheFolder, ChangesCloseTogetherGiveOneTallyAndAStreamOfThemOneASecond) {
  for (int i = 0; i < 10; ++i) {  // ten files within 100 ms
    arrive("n" + std::to_string(i) + ".ans", LunchAnswers(3, ""));
    let(10ms);
  }
  let(FolderFollower::kLongest);
  EXPECT_EQ(tallies(), 2u);
  EXPECT_EQ(lastListed(), 18u);

  // A file every 100 ms for three seconds: the panels still follow, at most a second behind.
  for (int i = 0; i < 30; ++i) {
    arrive("s" + std::to_string(i) + ".ans", LunchAnswers(3, ""));
    let(100ms);
  }
  EXPECT_GE(tallies(), 2u + 3u);
  EXPECT_LE(tallies(), 2u + 4u);
  let(FolderFollower::kLongest);
  EXPECT_EQ(lastListed(), 48u);
}

TEST_F(FollowingTheFolder, ANoticeOfAnotherFileGivesNoTally) {
  arrive("notes.txt", "not an answer");
  fx.folder.write("集計結果.csv", "written by another window");
  let(FolderFollower::kLongest);
  EXPECT_EQ(tallies(), 1u);
}

TEST_F(FollowingTheFolder, WithoutNoticesTheLookEveryFewSecondsFindsAChange) {
  struct Case {
    const char* what;
    std::function<void(testing_support::ScratchFolder&)> change;
    std::size_t listed;
  };
  const Case cases[] = {
      {"a new file", [](auto& folder) { folder.write("data/8.ans", LunchAnswers(1, "")); }, 9},
      {"a file rewritten in place", [](auto& folder) { folder.write("data/8.ans", LunchAnswers(2, "もっと")); }, 9},
      {"a removed file", [](auto& folder) { fs::remove(folder.path() / "data/8.ans"); }, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = tallies();
    c.change(fx.folder);  // no notice, as from another machine on a network share
    let(FolderFollower::kLookEvery + FolderFollower::kQuiet);
    EXPECT_EQ(tallies(), before + 1);
    EXPECT_EQ(lastListed(), c.listed);
    let(3 * FolderFollower::kLookEvery);  // looks that find nothing new tally nothing
    EXPECT_EQ(tallies(), before + 1);
  }
  EXPECT_TRUE(watch.runs(Timer::Look));
}

TEST_F(FollowingTheFolder, ABadFileIsBoxedOnceUntilItChanges) {
  arrive("9.ans", LunchAnswers(1, "", "x"));
  let(FolderFollower::kQuiet);
  ASSERT_EQ(fx.dialogs.errors.size(), 1u);  // as a click's error box
  EXPECT_EQ(fx.dialogs.errors[0].caption, window::texts::kAppTitle);
  EXPECT_FALSE(form.lastDocument().has_value());

  arrive("10.ans", LunchAnswers(2, ""));  // the tally goes on, the same bad file still stops it
  let(FolderFollower::kQuiet);
  EXPECT_EQ(tallies(), 3u);
  EXPECT_EQ(fx.dialogs.errors.size(), 1u);
  let(5 * FolderFollower::kLookEvery);
  EXPECT_EQ(fx.dialogs.errors.size(), 1u);

  arrive("9.ans", LunchAnswers(1, "", "y"));  // changed, and still bad
  let(FolderFollower::kQuiet);
  EXPECT_EQ(fx.dialogs.errors.size(), 2u);

  arrive("9.ans", LunchAnswers(1, ""));  // put right
  let(FolderFollower::kQuiet);
  EXPECT_EQ(fx.dialogs.errors.size(), 2u);
  EXPECT_EQ(lastListed(), 10u);
  EXPECT_TRUE(form.lastDocument().has_value());

  arrive("9.ans", LunchAnswers(1, "", "x"));  // bad again after a good tally: told again
  let(FolderFollower::kQuiet);
  EXPECT_EQ(fx.dialogs.errors.size(), 3u);
}

TEST_F(FollowingTheFolder, ANoticeThatHoldsForTheFolderIsBoxedOnceNotAtEveryArrival) {
  // A lunch answer saved as UTF-8: read, but told of in an information box after the tally.
  arrive("utf8.ans", "PC\n佐藤 花子\n[Q1R]\n1\n0\n0\n0\n[Q2T]\nまあまあ\n[Q3C]\n1\n0\n[END]\n");
  let(FolderFollower::kQuiet);
  ASSERT_EQ(fx.dialogs.informations.size(), 1u);
  arrive("8.ans", LunchAnswers(2, ""));
  let(FolderFollower::kQuiet);
  EXPECT_EQ(lastListed(), 10u);
  EXPECT_EQ(fx.dialogs.informations.size(), 1u);
  arrive("utf8-2.ans", "PC\n鈴木 一郎\n[Q1R]\n1\n0\n0\n0\n[Q2T]\nふつう\n[Q3C]\n1\n0\n[END]\n");
  let(FolderFollower::kQuiet);
  EXPECT_EQ(fx.dialogs.informations.size(), 2u);  // another file: the notice tells of two now

  form.Button1->click();  // a click tells it as always
  EXPECT_EQ(fx.dialogs.informations.size(), 3u);
  EXPECT_TRUE(fx.dialogs.errors.empty());
}

TEST_F(FollowingTheFolder, NothingTalliesWhileACommandRunsAndItCatchesUpAfterwards) {
  fx.program.application().dispatch([&] {  // a command with its dialog open
    arrive("8.ans", LunchAnswers(1, ""));
    let(3 * FolderFollower::kLookEvery);
    EXPECT_EQ(tallies(), 1u);
  });
  let(0ms);
  EXPECT_EQ(tallies(), 2u);
  EXPECT_EQ(lastListed(), 9u);

  // Its own error box is such a dialog: a change meanwhile is tallied once the box has closed.
  fx.dialogs.whileShowingError = [&] {
    fx.dialogs.whileShowingError = nullptr;
    arrive("10.ans", LunchAnswers(2, ""));
    let(3 * FolderFollower::kLookEvery);
    EXPECT_EQ(tallies(), 3u);
  };
  arrive("9.ans", LunchAnswers(1, "", "x"));
  let(FolderFollower::kQuiet);
  EXPECT_EQ(tallies(), 3u);
  let(0ms);
  EXPECT_EQ(tallies(), 4u);
  EXPECT_EQ(fx.dialogs.errors.size(), 1u);  // the same bad file again: no second box
}

TEST_F(FollowingTheFolder, DeletingMovesOnlyTalliedFilesAndAFileArrivingDuringTheConfirmationStays) {
  fx.dialogs.answers.push_back(true);
  fx.dialogs.whileConfirming = [&] {
    arrive("late.ans", LunchAnswers(2, ""));
    let(3 * FolderFollower::kLookEvery);  // the confirmation stays open a while
  };
  form.Button2->click();
  EXPECT_EQ(tallies(), 1u);  // nothing tallied while deleting ran
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(fx.folder.exists("data/" + std::to_string(i) + ".ans")) << i;
  EXPECT_TRUE(fx.folder.exists("data/late.ans"));
  EXPECT_EQ(fx.trash.files().empty(), false);

  let(FolderFollower::kQuiet);  // caught up: the file that arrived is the one respondent
  EXPECT_EQ(tallies(), 2u);
  EXPECT_EQ(lastListed(), 1u);
  EXPECT_EQ(count(2), Sjis("1人"));
  EXPECT_TRUE(fx.folder.exists("data/late.ans"));
  EXPECT_TRUE(fx.dialogs.errors.empty());
}

}  // namespace
