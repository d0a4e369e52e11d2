// The busy pointer over a real tally: on while the run reads the answer files, gone before the error box
// of a bad value and after the run.
#include "qt/busy_pointer.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <vector>

#include "support/change_hook.h"
#include "support/lunch_survey.h"
#include "support/scratch_folder.h"
#include "support/scripted_dialogs.h"
#include "window/app/form1.h"
#include "window/app/window_texts.h"

namespace {

int Pointer() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor == nullptr ? -1 : cursor->shape();
}

// Notes the pointer whenever a box opens.
struct PointerAtBoxes : testing_support::ScriptedDialogs {
  std::vector<int> pointers;
  void showError(const base::Bytes& caption, const base::Bytes& message) override {
    pointers.push_back(Pointer());
    ScriptedDialogs::showError(caption, message);
  }
};

TEST(BusyPointer, OnDuringATallyOfManyFilesAndGoneBeforeItsErrorBox) {
  testing_support::ScratchFolder folder;
  folder.write("data/data0.txt", testing_support::LunchSurvey());
  for (int i = 0; i < 200; ++i) {
    folder.write("data/" + std::to_string(1000 + i) + ".ans", testing_support::LunchAnswers(1 + i % 4, "", "10"));
  }
  PointerAtBoxes dialogs;
  qt::BusyPointer busy;
  toolkit::Application application(dialogs);
  application.setTitle(std::string(window::texts::kAppTitle));
  application.setBusyIndicator(&busy);
  window::AppState state;
  window::TForm1 form(state, application);
  form.create();
  ASSERT_TRUE(dialogs.errors.empty());
  ASSERT_EQ(Pointer(), -1);

  // The summary is written after the listing, before the first file is read.
  std::vector<int> duringRun;
  testing_support::ChangeHook hook(*form.LblSum,
                                   [&](toolkit::Control&, toolkit::Aspect) { duringRun.push_back(Pointer()); });
  form.Button1->click();
  EXPECT_EQ(duringRun, std::vector<int>{Qt::WaitCursor});
  EXPECT_EQ(Pointer(), -1);
  EXPECT_TRUE(dialogs.errors.empty());

  // The last file holds a bad value: the box comes up with the normal pointer, and it stays normal.
  folder.write("data/9999.ans", testing_support::LunchAnswers(1, "", "x0"));
  duringRun.clear();
  form.Button1->click();
  // The summary, then the file that stopped the run, both written while the run is busy.
  EXPECT_EQ(duringRun, (std::vector<int>{Qt::WaitCursor, Qt::WaitCursor}));
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.pointers, std::vector<int>{-1});
  EXPECT_EQ(Pointer(), -1);
}

}  // namespace
