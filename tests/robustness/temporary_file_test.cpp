// The temporary file the results file is written into: what an earlier run left at its name, what
// someone put there, and a run killed while it writes. Nothing is written through another file, nothing
// waits, and no hidden copy of the answers outlives the run.
#include "base/temporary_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "base/file_calls.h"
#include "base/file_replace.h"
#include "robustness/program_in_folder.h"
#include "support/child_process.h"
#include "support/faulty_file_calls.h"
#include "support/scratch_folder.h"
#include "tally/results_file.h"

namespace {

namespace fs = std::filesystem;
using robustness::ProgramInFolder;
using testing_support::Describe;
using testing_support::RunInChild;
using testing_support::ScratchFolder;

constexpr std::string_view kPrevious = "previous results\r\n";
constexpr std::string_view kAnswer = "PC\nN\n[Q1R]\n0\n1\n";

// The temporary name a process of this id writes the results file under.
std::string TemporaryName(pid_t pid) {
  return std::string(".").append(tally::kResultsFileName).append(".").append(std::to_string(pid)).append(".tmp");
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

// A long name's temporary names carry its first bytes cut between two characters; a byte that is no part of
// a character is one of its own, so that a name of such bytes keeps its own start.
TEST(TemporaryFile, ALongNameIsCutBetweenCharacters) {
  struct Case {
    const char* what;
    std::string name;
    std::string kept;   // of the name, in the leftover's name
    std::string split;  // a cut that is not the name's, whose leftover stays
  };
  const std::string kana = "あいうえおかきくけこさしすせそ";  // 45 bytes
  const std::string stray(40, '\x80');
  const Case cases[] = {
      {"UTF-8: the character across byte 32 left out", kana, kana.substr(0, 30), kana.substr(0, 32)},
      {"stray continuation bytes: the first 32", stray, stray.substr(0, 32), ""},
      {"short enough: whole", "集計結果.csv", "集計結果.csv", "集計結果"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const fs::path ours = folder.path() / ("." + c.kept + ".123.tmp");
    const fs::path other = folder.path() / ("." + c.split + ".123.tmp");
    robustness::WriteBytes(ours, "left over");
    robustness::WriteBytes(other, "another name's");
    const int fd = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    base::RemoveStaleTemporaries(fd, c.name);
    ::close(fd);
    EXPECT_FALSE(fs::exists(ours));
    EXPECT_TRUE(fs::exists(other));
  }
}

// A leftover is told by its lock, not by the process id in its name: an id may be that of a live process
// that has nothing to do with it (PID 1, this test's parent), or of a writer in another PID namespace.
TEST(TemporaryFile, EveryUnlockedLeftoverIsRemovedByTheNextRun) {
  ScratchFolder folder;
  ProgramInFolder program(folder.path());
  program.answer("a.ans", kAnswer);
  const fs::path other = folder.path() / "other.txt";
  robustness::WriteBytes(other, "another file");
  const std::string killed = TemporaryName(EndedProcess());
  const std::string init = TemporaryName(1);
  const std::string unrelated = TemporaryName(::getppid());
  const std::string link = TemporaryName(123456);
  for (const std::string& name : {killed, init, unrelated, std::string(".集計結果.csv.x1.tmp")}) {
    robustness::WriteBytes(folder.path() / name, "every respondent's answers");
  }
  fs::create_symlink(other, folder.path() / link);

  ASSERT_EQ(program.tally(), "");
  for (const std::string& name : {killed, init, unrelated, link}) {
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path() / name))) << name;
  }
  EXPECT_EQ(robustness::ReadBytes(other), "another file");          // the link went, not what it points to
  EXPECT_TRUE(fs::exists(folder.path() / ".集計結果.csv.x1.tmp"));  // no temporary name
  EXPECT_NE(program.results().find("PC,N,0,1,"), std::string::npos);
}

// A writer holds the lock on its temporary file: whatever id its name carries, a run beside it leaves it.
// The writer here is `flock`, in a PID namespace of its own where it may well carry this process's id,
// where the machine allows one; otherwise a child process of this test.
TEST(TemporaryFile, ALockedTemporaryFileStays) {
  ScratchFolder folder;
  ProgramInFolder program(folder.path());
  program.answer("a.ans", kAnswer);
  const fs::path live = folder.path() / TemporaryName(1);
  robustness::WriteBytes(live, "another instance's answers");
  const fs::path ownName = folder.path() / TemporaryName(::getpid());
  robustness::WriteBytes(ownName, "another machine's answers");

  const std::string holdBoth = "exec flock -n '" + live.string() + "' flock -n '" + ownName.string() +
                               "' sh -c 'touch \"$0\"; sleep 30' '" + (folder.path() / "locked").string() + "'";
  const pid_t holder = ::fork();
  if (holder == 0) {
    ::setpgid(0, 0);  // one group, ended as one
    const bool unshared = ::system("unshare --pid --fork true >/dev/null 2>&1") == 0;
    if (unshared) {
      ::execlp("unshare", "unshare", "--pid", "--fork", "--kill-child", "sh", "-c", holdBoth.c_str(), nullptr);
    }
    ::execlp("sh", "sh", "-c", holdBoth.c_str(), nullptr);
    ::_exit(127);
  }
  for (int i = 0; i < 500 && !fs::exists(folder.path() / "locked"); ++i) ::usleep(10000);
  const bool locked = fs::exists(folder.path() / "locked");
  fs::remove(folder.path() / "locked");

  const std::string report = locked ? program.tally() : "";
  ::kill(-holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  if (!locked) GTEST_SKIP() << "the flock command (util-linux) did not take the locks";
  EXPECT_EQ(report, "");
  EXPECT_EQ(robustness::ReadBytes(live), "another instance's answers");
  EXPECT_EQ(robustness::ReadBytes(ownName), "another machine's answers");
  EXPECT_NE(program.results().find("PC,N,0,1,"), std::string::npos);
}

// What can already be at the run's own temporary name, made in the folder before the run.
struct TakenName {
  const char* name;
  void (*take)(const fs::path& temporary, const fs::path& other);
};

class TemporaryNameTaken : public ::testing::TestWithParam<TakenName> {};

TEST_P(TemporaryNameTaken, IsNeitherWrittenThroughNorWaitedOn) {
  ScratchFolder folder;
  const fs::path start = folder.path() / "start";
  const fs::path other = folder.path() / "other.txt";
  robustness::WriteBytes(other, "another file");
  // In a child, so that a run waiting on a named pipe fails the test instead of hanging it; the temporary
  // name holds the child's id.
  const auto outcome = RunInChild(
      [&](std::string& report) {
        ProgramInFolder program(start);
        program.answer("a.ans", kAnswer);
        program.writeResults(kPrevious);
        GetParam().take(start / TemporaryName(::getpid()), other);
        report = program.tally();
        return 0;
      },
      {.time = std::chrono::seconds(5)});

  ASSERT_TRUE(outcome.finished()) << Describe(outcome);
  EXPECT_EQ(outcome.report, "");
  EXPECT_EQ(robustness::ReadBytes(other), "another file");
  EXPECT_NE(robustness::ReadBytes(start / std::string(tally::kResultsFileName)).find("PC,N,0,1,"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(start), {}), 2) << "only data and the results file";
}

INSTANTIATE_TEST_SUITE_P(By, TemporaryNameTaken,
                         ::testing::Values(TakenName{"AHardLinkToAnotherFile",
                                                     [](const fs::path& temporary, const fs::path& other) {
                                                       fs::create_hard_link(other, temporary);
                                                     }},
                                           TakenName{"ANamedPipe",
                                                     [](const fs::path& temporary, const fs::path&) {
                                                       ::mkfifo(temporary.c_str(), 0600);
                                                     }}),
                         [](const ::testing::TestParamInfo<TakenName>& info) { return std::string(info.param.name); });

// The file calls of a write that the given signal interrupts once part of the file is out, as a logout's
// SIGTERM or Ctrl+C in the terminal would.
class SignalMidWrite : public testing_support::FaultyFileCalls {
 public:
  explicit SignalMidWrite(int signal) : signal_(signal) { writeChunk = 64; }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    const ssize_t done = FaultyFileCalls::write(fd, data, size);
    if (written > 0) ::raise(signal_);
    return done;
  }

 private:
  int signal_;
};

class KilledWhileWriting : public ::testing::TestWithParam<int> {};

TEST_P(KilledWhileWriting, LeavesThePreviousFileAndNoTemporary) {
  ScratchFolder folder;
  const fs::path start = folder.path() / "start";
  const auto outcome = RunInChild([&](std::string&) {
    ProgramInFolder program(start);
    for (int i = 0; i < 20; ++i) program.answer(std::to_string(10 + i) + ".ans", kAnswer);
    program.writeResults(kPrevious);
    SignalMidWrite calls(GetParam());
    base::ScopedFileCalls scoped(calls);
    program.tally();
    return 0;
  });

  EXPECT_EQ(outcome.signal, GetParam()) << Describe(outcome);
  EXPECT_EQ(robustness::ReadBytes(start / std::string(tally::kResultsFileName)), kPrevious);
  EXPECT_EQ(std::distance(fs::directory_iterator(start), {}), 2) << "only data and the results file";
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledWhileWriting, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
