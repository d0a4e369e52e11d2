// Faults while the tally writes its results file, made real wherever the test can make them: the disk
// fills, the start folder may not be written, the results file's name is taken by a folder, the start
// folder goes away during the run. Each ends in its error box, the previous results file unchanged and
// no temporary file left.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>

#include "base/error_texts.h"
#include "base/file_calls.h"
#include "base/file_replace.h"
#include "robustness/program_in_folder.h"
#include "robustness/small_disk.h"
#include "support/change_hook.h"
#include "support/faulty_file_calls.h"
#include "support/permissions.h"
#include "support/scratch_folder.h"
#include "tally/results_file.h"
#include "window/app/window_texts.h"

namespace {

namespace fs = std::filesystem;
using robustness::Box;
using robustness::Count;
using robustness::ProgramInFolder;
using robustness::Summary;
using testing_support::ScratchFolder;

constexpr std::string_view kPrevious = "previous results\r\n";

TEST(ResultsFileFaults, TheDiskFillsWhileTheResultsFileIsWritten) {
  ScratchFolder folder;
  const fs::path start = folder.path() / "start";
  fs::create_directory(start);
  robustness::SmallDisk disk(start, 1 << 20);
  ProgramInFolder program(start);
  // Twenty respondents with long answers: a results file of about 100 KB.
  for (int i = 0; i < 20; ++i) {
    program.answer(std::to_string(10 + i) + ".ans", "PC\nN\n[Q1R]\n1\n[Q2T]\n" + std::string(5000, 'a') + "\n");
  }
  program.writeResults(kPrevious);

  // Where the system will not let the test fail the disk for real, writes fail with ENOSPC instead.
  auto fullDisk = testing_support::FaultyFileCalls::DiskWithRoom(16 * 1024);
  std::optional<base::ScopedFileCalls> scoped;
  std::vector<std::string> filler;
  if (disk.mounted()) {
    disk.fillLeaving(16 * 1024);
    filler = {".filler"};
  } else {
    std::cout << "[ note     ] cannot mount a small disk here; the disk fills through the file calls\n";
    scoped.emplace(fullDisk);
  }

  EXPECT_EQ(program.tally(), Box(base::texts::kErrorDiskFull));
  EXPECT_EQ(program.results(), kPrevious);
  EXPECT_EQ(program.strays(), filler);
  EXPECT_EQ(program.form().LblSum->text(), window::texts::kResultsUnsaved);
  EXPECT_EQ(program.shownCount(1, 1), Count(20));
  EXPECT_EQ(fs::current_path(), start);

  // Once there is room again, the next run writes the file.
  scoped.reset();
  disk.makeRoom();
  ASSERT_EQ(program.tally(), "");
  const std::string results = program.results();
  EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 22);
  EXPECT_TRUE(program.strays().empty());
}

TEST(ResultsFileFaults, TheStartFolderIsReadOnly) {
  ScratchFolder folder;
  ProgramInFolder program(folder.path());
  program.answer("a.ans", "PC\nN\n[Q1R]\n0\n1\n");
  program.writeResults(kPrevious);
  fs::permissions(folder.path(), fs::perms(0555));
  {
    testing_support::ObeyPermissions obey;  // root too
    ASSERT_TRUE(obey.active());
    EXPECT_EQ(program.tally(), Box(base::texts::kErrorAccessDenied));
  }
  fs::permissions(folder.path(), fs::perms(0755));
  EXPECT_EQ(program.results(), kPrevious);
  EXPECT_TRUE(program.strays().empty());
  // The counts are shown, but the summary does not claim the tally was saved.
  EXPECT_EQ(program.form().LblSum->text(), window::texts::kResultsUnsaved);
  EXPECT_EQ(program.shownCount(1, 2), Count(1));

  // Deleting then says why nothing goes: not that nothing was tallied.
  program.dialogs().answers.push_back(true);
  program.form().Button2->click();
  ASSERT_EQ(program.dialogs().informations.size(), 1u);
  EXPECT_EQ(program.dialogs().informations[0].message, std::string(window::texts::kDeleteResultsUnsavedLine1) + "\r" +
                                                           std::string(window::texts::kDeleteResultsUnsavedLine2));
  EXPECT_TRUE(fs::exists(program.data() / "a.ans"));
  // Once the folder can be written again, a tally saves the results and deleting works.
  ASSERT_EQ(program.tally(), "");
  EXPECT_EQ(program.form().LblSum->text(), Summary(1));
  program.dialogs().answers.push_back(true);
  program.form().Button2->click();
  EXPECT_EQ(program.dialogs().informations.size(), 1u);
  EXPECT_FALSE(fs::exists(program.data() / "a.ans"));
}

TEST(ResultsFileFaults, TheResultsFileIsAFolder) {
  ScratchFolder folder;
  ProgramInFolder program(folder.path());
  program.answer("a.ans", "PC\nN\n[Q1R]\n0\n1\n");
  fs::create_directory(program.resultsPath());
  robustness::WriteBytes(program.resultsPath() / "kept.txt", "kept");

  EXPECT_EQ(program.tally(), Box(base::texts::kErrorAccessDenied));
  EXPECT_TRUE(fs::is_directory(program.resultsPath()));
  EXPECT_EQ(robustness::ReadBytes(program.resultsPath() / "kept.txt"), "kept");
  EXPECT_TRUE(program.strays().empty());
  EXPECT_EQ(program.shownCount(1, 2), Count(1));
}

// The start folder goes away while the last answer file is being tallied: deleted (the results cannot be
// saved, and the summary says so), or moved elsewhere (the user tidies up the folders meanwhile).
struct Disappearance {
  const char* name;
  bool moved;
};

class StartFolderGoesAway : public ::testing::TestWithParam<Disappearance> {};

TEST_P(StartFolderGoesAway, DuringARun) {
  ScratchFolder folder;
  const fs::path start = folder.path() / "start";
  const fs::path moved = folder.path() / "moved";
  ProgramInFolder program(start);
  program.answer("a.ans", "PC1\nN1\n[Q1R]\n1\n[Q2T]\nfirst\n");
  program.answer("b.ans", "PC2\nN2\n[Q1R]\n1\n[Q2T]\nsecond\n");
  program.writeResults(kPrevious);
  // The second answer reaches its list while its file is walked: every file has been read by then.
  testing_support::ChangeHook hook(*program.form().panel(2).answers, [&](toolkit::Control& list, toolkit::Aspect) {
    if (static_cast<toolkit::ListBox&>(list).count() != 2) return;
    if (GetParam().moved) {
      fs::rename(start, moved);
    } else {
      fs::remove_all(start);
    }
  });

  const std::string box = program.tally();
  EXPECT_EQ(program.shownCount(1, 1), Count(2));
  EXPECT_EQ(program.form().panel(2).answers->items(), (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(fs::exists(start));
  if (GetParam().moved) {
    EXPECT_EQ(box, "");
    // The folder is held open: its results go where it now is, beside the answers they hold.
    EXPECT_EQ(program.form().LblSum->text(), Summary(2));
    const std::string results = robustness::ReadBytes(moved / std::string(tally::kResultsFileName));
    EXPECT_NE(results.find("PC2,N2,1,,,second,"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(moved), {}), 2);
  } else {
    EXPECT_EQ(box, Box(base::texts::kErrorFileNotFound));
    EXPECT_EQ(program.form().LblSum->text(), window::texts::kResultsUnsaved);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, StartFolderGoesAway,
                         ::testing::Values(Disappearance{"Deleted", false}, Disappearance{"Moved", true}),
                         [](const ::testing::TestParamInfo<Disappearance>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
