// The temporary file the results file is written into: what an earlier run left at its name, what
// someone put there, and a run killed while it writes. Nothing is written through another file, nothing
// waits, and no hidden copy of the answers outlives the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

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
  return "." + std::string(tally::kResultsFileName) + "." + std::to_string(pid) + ".tmp";
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST(TemporaryFile, ALeftoverOfAKilledRunIsRemovedByTheNextRun) {
  ScratchFolder folder;
  ProgramInFolder program(folder.path());
  program.answer("a.ans", kAnswer);
  const std::string killed = TemporaryName(EndedProcess());
  const std::string stillWriting = TemporaryName(::getppid());  // another instance, alive
  for (const std::string& name : {killed, stillWriting, std::string(".集計結果.csv.x1.tmp")}) {
    robustness::WriteBytes(folder.path() / name, "every respondent's answers");
  }

  ASSERT_EQ(program.tally(), "");
  EXPECT_FALSE(fs::exists(folder.path() / killed));
  EXPECT_TRUE(fs::exists(folder.path() / stillWriting));
  EXPECT_TRUE(fs::exists(folder.path() / ".集計結果.csv.x1.tmp"));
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

INSTANTIATE_TEST_SUITE_P(
    By, TemporaryNameTaken,
    ::testing::Values(TakenName{"AHardLinkToAnotherFile",
                                [](const fs::path& temporary, const fs::path& other) { fs::create_hard_link(other, temporary); }},
                      TakenName{"ANamedPipe",
                                [](const fs::path& temporary, const fs::path&) { ::mkfifo(temporary.c_str(), 0600); }}),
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
    platform::ScopedFileCalls scoped(calls);
    program.tally();
    return 0;
  });

  EXPECT_EQ(outcome.signal, GetParam()) << Describe(outcome);
  EXPECT_EQ(robustness::ReadBytes(start / std::string(tally::kResultsFileName)), kPrevious);
  EXPECT_EQ(std::distance(fs::directory_iterator(start), {}), 2) << "only data and the results file";
}

INSTANTIATE_TEST_SUITE_P(Signals, KilledWhileWriting, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

}  // namespace
