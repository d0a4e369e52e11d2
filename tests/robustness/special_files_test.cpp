// Entries that are no regular file where the program expects one: a named pipe, a symbolic link to
// /dev/zero, /dev/zero mounted over a regular file. As the survey definition and as an answer file that
// changes after the listing, each gives the error box a folder gives, at once and without reading on:
// each case runs in a child process that is killed if it hangs or its memory grows.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/error_texts.h"
#include "robustness/program_in_folder.h"
#include "support/change_hook.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"
#include "window/app/window_texts.h"

namespace {

namespace fs = std::filesystem;
using robustness::Box;
using robustness::Count;
using robustness::ProgramInFolder;
using testing_support::ChildLimits;
using testing_support::RunInChild;

// Puts a special entry in the place of `file`. False when the system does not allow it (a mount).
struct Special {
  const char* name;
  bool (*make)(const fs::path& file);
};

bool MakeNamedPipe(const fs::path& file) {
  fs::remove(file);
  return ::mkfifo(file.c_str(), 0644) == 0;
}

bool MakeLinkToDevZero(const fs::path& file) {
  fs::remove(file);
  fs::create_symlink("/dev/zero", file);
  return true;
}

// Gives the child a mount namespace of its own, so that a mount it makes ends with it. Done first thing: a
// folder the program opened before would still look at the mounts of the namespace it was opened in.
void OwnMounts() {
  if (::unshare(CLONE_NEWNS) == 0) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
}

// /dev/zero bound over the regular file, in the child's own mount namespace (OwnMounts).
bool MountDevZeroOver(const fs::path& file) {
  if (!fs::exists(file)) robustness::WriteBytes(file, "");
  return ::mount("/dev/zero", file.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

const Special kSpecials[] = {
    {"NamedPipe", MakeNamedPipe}, {"LinkToDevZero", MakeLinkToDevZero}, {"DevZeroMountedOverAFile", MountDevZeroOver}};

// A quick end well within the limits: the time and memory of reading nothing.
constexpr ChildLimits kLimits{std::chrono::milliseconds(5000), 64u << 20};

void Expect(std::string& report, bool holds, const std::string& what) {
  if (!holds) report += what + "; ";
}

class SpecialFile : public ::testing::TestWithParam<Special> {};

TEST_P(SpecialFile, AsTheSurveyDefinitionGivesTheErrorBoxBeforeTheWindow) {
  testing_support::ScratchFolder folder;
  const fs::path definition = folder.path() / "data" / "data0.txt";
  fs::create_directories(definition.parent_path());
  const auto outcome = RunInChild(
      [&](std::string& report) {
        OwnMounts();
        if (!GetParam().make(definition)) return testing_support::kChildCannot;
        ProgramInFolder program(folder.path(), ProgramInFolder::AsFound{});
        const auto& errors = program.dialogs().errors;
        Expect(report, errors.size() == 1 && errors[0].message == Box(base::texts::kErrorAccessDenied),
               "one access-denied box");
        Expect(report, program.form().Label1->text() == window::texts::kLabel1Initial, "Label1 as laid out");
        return report.empty() ? 0 : 1;
      },
      kLimits);
  if (outcome.exitCode == testing_support::kChildCannot) GTEST_SKIP() << "the system does not allow it here";
  EXPECT_TRUE(outcome.finished()) << testing_support::Describe(outcome);
}

TEST_P(SpecialFile, AsAnAnswerFileAfterTheListingStopsTheRunThere) {
  testing_support::ScratchFolder folder;
  const auto outcome = RunInChild(
      [&](std::string& report) {
        OwnMounts();
        ProgramInFolder program(folder.path());
        program.answer("a.ans", "PC-A\nN\n[Q1R]\n1\n0\n0\n");
        program.answer("b.ans", "PC-B\nN\n[Q1R]\n0\n1\n0\n");
        program.answer("c.ans", "PC-C\nN\n[Q1R]\n0\n0\n1\n");
        bool made = true;
        // The summary is set right after the listing, before the first file is read.
        testing_support::ChangeHook hook(*program.form().LblSum, [&](toolkit::Control&, toolkit::Aspect) {
          if (!fs::is_regular_file(fs::symlink_status(program.data() / "b.ans")) || !made) return;
          made = GetParam().make(program.data() / "b.ans");
        });
        const std::string box = program.tally();
        if (!made) return testing_support::kChildCannot;
        Expect(report, box == Box(base::texts::kErrorAccessDenied), "an access-denied box");
        Expect(report, program.shownCount(1, 1) == Count(1), "the file before it tallied");
        Expect(report, program.shownCount(1, 3).empty(), "no file after it tallied");
        Expect(report, !fs::exists(program.resultsPath()), "no results file");
        return report.empty() ? 0 : 1;
      },
      kLimits);
  if (outcome.exitCode == testing_support::kChildCannot) GTEST_SKIP() << "the system does not allow it here";
  EXPECT_TRUE(outcome.finished()) << testing_support::Describe(outcome);
}

INSTANTIATE_TEST_SUITE_P(Entries, SpecialFile, ::testing::ValuesIn(kSpecials),
                         [](const ::testing::TestParamInfo<Special>& info) { return std::string(info.param.name); });

}  // namespace
