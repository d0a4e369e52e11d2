// An answer file that changes between the listing and its reading: it vanishes, loses its read
// permission, or becomes a folder. The run stops at that file with its error box; the files before it
// are tallied and shown, the previous results file stays as it was. And a file whose read stalls, which
// the box of an earlier file's bad value does not wait for.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "base/error_texts.h"
#include "base/file_calls.h"
#include "base/file_replace.h"
#include "robustness/program_in_folder.h"
#include "support/change_hook.h"
#include "support/faulty_file_calls.h"
#include "support/permissions.h"
#include "support/scratch_folder.h"
#include "tally/answer_files.h"
#include "window/app/window_texts.h"

namespace {

namespace fs = std::filesystem;
using robustness::Box;
using robustness::Count;
using robustness::ProgramInFolder;

constexpr std::string_view kPrevious = "previous results\r\n";

struct Change {
  const char* name;
  void (*apply)(const fs::path& file);
  std::string_view message;
};

class AnswerFileChangesAfterListing : public ::testing::TestWithParam<Change> {};

TEST_P(AnswerFileChangesAfterListing, StopsTheRunAtThatFile) {
  testing_support::ScratchFolder folder;
  ProgramInFolder program(folder.path());
  program.answer("a.ans", "PC-A\nN\n[Q1R]\n1\n0\n0\n");
  program.answer("b.ans", "PC-B\nN\n[Q1R]\n0\n1\n0\n");
  program.answer("c.ans", "PC-C\nN\n[Q1R]\n0\n0\n1\n");
  program.writeResults(kPrevious);
  // The summary is set right after the listing, before the first file is read.
  bool changed = false;
  testing_support::ChangeHook hook(*program.form().LblSum, [&](toolkit::Control&, toolkit::Aspect) {
    if (!std::exchange(changed, true)) GetParam().apply(program.data() / "b.ans");
  });
  testing_support::ObeyPermissions obey;  // root too
  ASSERT_TRUE(obey.active());

  EXPECT_EQ(program.tally(), Box(GetParam().message));
  EXPECT_EQ(program.form().LblSum->text(), base::Fill(window::texts::kStopped, {"b.ans"}));
  EXPECT_EQ(program.shownCount(1, 1), Count(1));
  EXPECT_EQ(program.shownCount(1, 2), "");
  EXPECT_EQ(program.shownCount(1, 3), "");
  EXPECT_EQ(program.cell(0, 0), "PC-A");
  EXPECT_EQ(program.cell(1, 0), "");
  EXPECT_EQ(program.results(), kPrevious);
  EXPECT_TRUE(program.strays().empty());
  EXPECT_EQ(fs::current_path(), fs::canonical(program.data()));
}

INSTANTIATE_TEST_SUITE_P(Changes, AnswerFileChangesAfterListing,
                         ::testing::Values(Change{"Vanishes", [](const fs::path& file) { fs::remove(file); },
                                                  base::texts::kErrorFileNotFound},
                                           Change{"LosesReadPermission",
                                                  [](const fs::path& file) { fs::permissions(file, fs::perms::none); },
                                                  base::texts::kErrorAccessDenied},
                                           Change{"BecomesAFolder",
                                                  [](const fs::path& file) {
                                                    fs::remove(file);
                                                    fs::create_directory(file);
                                                  },
                                                  base::texts::kErrorAccessDenied}),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// The reads of one file stall; those of another (`gated`) wait until the stall has begun.
class StallBeforeGated : public testing_support::StallingRead {
 public:
  StallBeforeGated(const fs::path& stalled, const fs::path& gated) : StallingRead(stalled, 0) {
    ::stat(gated.c_str(), &gated_);
  }
  ssize_t read(int fd, void* data, std::size_t size) override {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_dev == gated_.st_dev && info.st_ino == gated_.st_ino) {
      waitUntilStalled(std::chrono::seconds(10));
    }
    return StallingRead::read(fd, data, size);
  }

 private:
  struct stat gated_ {};
};

// A bad value in the first file while the next one lies on a share that stalls: the error box comes back
// with that read still stalled, and the run's threads end once it is let go. The two files are read by
// threads of their own, and the first only once the stall has begun.
TEST(AnswerFileStalls, TheErrorBoxDoesNotWaitForAFileTheRunWillNotUse) {
  if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one processor: one reading thread";
  testing_support::ScratchFolder folder;
  ProgramInFolder program(folder.path());
  program.answer("a.ans", "PC-A\nN\n[Q1R]\n1\nx\n");
  program.answer("b.ans", "PC-B\nN\n[Q1R]\n0\n1\n0\n");
  program.answer("c.ans", "PC-C\nN\n[Q1R]\n0\n0\n1\n");
  program.writeResults(kPrevious);
  StallBeforeGated stall(program.data() / "b.ans", program.data() / "a.ans");
  testing_support::WatchedThreads threads;
  {
    base::ScopedFileCalls calls(stall);
    tally::ScopedThreadStarter starts(threads.starter());
    const std::string notAnInteger = base::Fill(base::texts::kNotInteger, {"x"});
    EXPECT_EQ(program.tally(), Box(notAnInteger));
    EXPECT_TRUE(stall.stalled()) << "the box waited for the stalled read";
  }
  EXPECT_EQ(program.form().LblSum->text(), base::Fill(window::texts::kStopped, {"a.ans"}));
  EXPECT_EQ(program.results(), kPrevious);
  stall.release();
  ASSERT_TRUE(threads.waitUntilAllEnded(std::chrono::seconds(10)));
  EXPECT_FALSE(stall.watchdogFired());
}

}  // namespace
