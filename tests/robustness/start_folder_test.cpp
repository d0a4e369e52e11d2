// A start folder that is gone before the program starts: the start-up says so, and the tally and the
// deletion refuse with the same box. Neither may act on the folder an empty start folder leads to (the
// root's "data"): the test runs the program in a child process whose root is a scratch folder holding a
// decoy data folder there, and checks that the decoy is untouched.
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "base/error_texts.h"
#include "robustness/program_in_folder.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "support/scripted_dialogs.h"
#include "window/app/form1.h"
#include "window/app/window_texts.h"

namespace {

namespace fs = std::filesystem;
using robustness::Box;

// Makes `root` the child's file system root; false where the system does not let the test.
bool EnterRoot(const fs::path& root) {
  if (::chroot(root.c_str()) == 0) return true;
  if (errno != EPERM || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  return ::chroot(root.c_str()) == 0;
}

TEST(StartFolder, RemovedBeforeStartUpEveryCommandRefuses) {
  testing_support::ScratchFolder folder;
  const fs::path root = folder.path() / "root";
  const std::string decoy = "PC\nN\n[Q1R]\n1\n";
  robustness::WriteBytes(root / "data" / "data0.txt", robustness::kSurvey);
  robustness::WriteBytes(root / "data" / "decoy.ans", decoy);
  fs::create_directory(root / "start");

  const auto outcome = testing_support::RunInChild([&](std::string& report) {
    fs::current_path(root / "start");
    if (!EnterRoot(root)) return testing_support::kChildCannot;
    fs::remove("/start");  // the working directory is gone

    testing_support::ScriptedDialogs dialogs;
    toolkit::Application application(dialogs);
    application.setTitle(std::string(window::texts::kAppTitle));
    window::AppState state;
    window::TForm1 form(state, application);
    form.create();
    form.Button1->click();
    dialogs.answers.push_back(true);
    form.Button2->click();

    for (const auto& box : dialogs.errors) report += box.message + "|";
    if (!dialogs.confirmations.empty()) report += "asked to delete|";
    if (form.LblSum->text() != window::texts::kLblSumInitial) report += "summary " + form.LblSum->text() + "|";
    const std::string expected = Box(base::texts::kErrorStartFolder) + "|";
    return report == expected + expected + expected ? 0 : 1;
  });

  if (outcome.exitCode == testing_support::kChildCannot) GTEST_SKIP() << "cannot change the root here";
  EXPECT_TRUE(outcome.finished()) << testing_support::Describe(outcome);
  EXPECT_EQ(robustness::ReadBytes(root / "data" / "decoy.ans"), decoy);
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(root)) entries.push_back(entry.path().filename().string());
  EXPECT_EQ(entries, std::vector<std::string>{"data"});
}

}  // namespace
