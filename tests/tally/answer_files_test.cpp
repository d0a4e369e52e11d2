#include "tally/answer_files.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <thread>

#include "base/errors.h"
#include "base/file_calls.h"
#include "base/file_replace.h"
#include "base/folder.h"
#include "support/child_process.h"
#include "support/faulty_file_calls.h"
#include "support/scratch_folder.h"
#include "support/walk_recorder.h"
#include "tally/answer_walk.h"
#include "window/app/answer_listing.h"

namespace {

// The names as the listing gives them.
std::vector<base::DiskName> OnDisk(const std::vector<std::string>& names) {
  std::vector<base::DiskName> onDisk;
  for (const std::string& name : names) onDisk.emplace_back(name);
  return onDisk;
}

namespace fs = std::filesystem;
using testing_support::ScratchFolder;
using testing_support::StallingRead;
using testing_support::WatchedThreads;
using namespace std::chrono_literals;

using Recorder = testing_support::WalkRecorder;

std::shared_ptr<const base::Folder> Open(const fs::path& folder) {
  return std::make_shared<const base::Folder>(folder.string());
}

constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

TEST(AnswerFiles, ListsTheDataFolderAndReadsByBareName) {
  ScratchFolder folder;
  folder.write("data/b.ans", "PC2\nN2\n");
  folder.write("data/a.ANS", "PC1\r\nN1\r\n[Q1R]\r\n1");
  folder.write("data/data0.txt", "");
  toolkit::FileList list{"FileListBox1", nullptr, {}};
  list.setMask("*.*");

  ASSERT_EQ(window::ListAnswerFiles(list, survey::SurveyFolder(Open(folder.path()))), 2u);
  EXPECT_EQ(list.mask(), "*.ans");
  tally::AnswerFileReader reader(Open(folder.path() / "data"), list.items());
  EXPECT_EQ(reader.next(), "PC1\r\nN1\r\n[Q1R]\r\n1");
  EXPECT_EQ(reader.next(), "PC2\nN2\n");
}

TEST(AnswerFiles, AShorterSecondFileNeverSeesTheFirstFilesLines) {
  ScratchFolder folder;
  folder.write("1.ans", "PC1\nN1\n[Q1R]\n1\n1\n[Q2T]\nX\n[Q3R]\n1\n[END]\n");
  folder.write("2.ans", "PC2\nN2\n[Q1T]");
  folder.write("3.ans", "PC3");
  folder.write("4.ans", "");
  const std::vector<base::Bytes> names{"1.ans", "2.ans", "3.ans", "4.ans"};
  const std::vector<base::DiskName> diskNames = OnDisk(names);
  tally::AnswerFileReader reader(Open(folder.path()), diskNames);
  std::vector<std::vector<std::string>> walks;
  for (std::size_t i = 0; i < names.size(); ++i) {
    Recorder recorder;
    tally::WalkAnswerContents(reader.next(), recorder);
    walks.push_back(recorder.reports);
  }
  EXPECT_EQ(walks[1], (std::vector<std::string>{"id PC2|N2", "t 1 "}));
  EXPECT_EQ(walks[2], (std::vector<std::string>{"id PC3|"}));
  EXPECT_EQ(walks[3], (std::vector<std::string>{"id |"}));
}

TEST(AnswerFiles, AFileThatCannotBeReadRaisesItsErrorWhenItsTurnComes) {
  ScratchFolder folder;
  folder.write("1.ans", "PC1");
  folder.write("3.ans", "PC3");
  const std::vector<base::Bytes> names{"1.ans", "gone.ans", "3.ans"};
  const std::vector<base::DiskName> diskNames = OnDisk(names);
  tally::AnswerFileReader reader(Open(folder.path()), diskNames);
  EXPECT_EQ(reader.next(), "PC1");
  try {
    reader.next();
    FAIL() << "no error";
  } catch (const base::FileError& error) {
    EXPECT_EQ(error.code(), base::ErrorCode::FileNotFound);
  }
}

// Many files, some big enough that the bytes read ahead fill up before a batch of files does, more files
// than are ever read ahead: each comes whole, in order, with its own stamp.
TEST(AnswerFiles, ReadsAheadOfTheWalkInOrderWhateverTheSizes) {
  ScratchFolder folder;
  std::vector<base::Bytes> names;
  std::vector<std::string> contents;
  for (int i = 0; i < 700; ++i) {
    const std::size_t size = (i >= 100 && i < 140) ? 200 * 1024 : (i == 500 ? 6 << 20 : i % 50);
    std::string text = "PC" + std::to_string(i) + "\n";
    text.resize(std::max(size, text.size()), static_cast<char>('a' + i % 26));
    names.push_back(std::to_string(100000 + i) + ".ans");
    folder.write(names.back(), text);
    contents.push_back(std::move(text));
  }
  const std::vector<base::DiskName> diskNames = OnDisk(names);
  tally::AnswerFileReader reader(Open(folder.path()), diskNames);
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_EQ(reader.next(), contents[i]) << names[i];
    EXPECT_EQ(reader.stamp().size, static_cast<std::int64_t>(contents[i].size()));
  }
  EXPECT_THROW(reader.next(), std::logic_error);
}

// The reads of files of 1 MiB, counted on the reading threads; each takes a while, so that the walk, tired
// of waiting for a batch, takes the first few files there are.
class CountingReads : public base::FileCalls {
 public:
  ssize_t read(int fd, void* data, std::size_t size) override {
    ++reads;
    std::this_thread::sleep_for(4ms);
    return base::FileCalls::read(fd, data, size);
  }
  std::atomic<std::size_t> reads{0};
};

// The files the walk has taken at once still count against the room ahead until it is done with them: a
// walk that pauses after its first file leaves each thread at the bytes allowed ahead (4 MiB, four of
// these files), not reading more into the room the taken files left.
TEST(AnswerFiles, FilesTakenByTheWalkStillCountAgainstTheRoomAhead) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  ScratchFolder folder;
  std::vector<base::Bytes> names;
  for (int i = 0; i < 40; ++i) {
    names.push_back(std::to_string(100 + i) + ".ans");
    folder.write(names.back(), std::string(kMiB, static_cast<char>('a' + i % 26)));
  }
  CountingReads calls;
  const base::ScopedFileCalls counted(calls);
  const std::vector<base::DiskName> diskNames = OnDisk(names);
  const std::size_t lanes = tally::AnswerReadingThreads(names.size());
  tally::AnswerFileReader reader(Open(folder.path()), diskNames);
  ASSERT_EQ(reader.next().size(), kMiB);
  std::this_thread::sleep_for(300ms);
  EXPECT_LE(calls.reads.load(), 4 * lanes);
  for (std::size_t i = 1; i < names.size(); ++i) {
    ASSERT_EQ(reader.next(), std::string(kMiB, static_cast<char>('a' + i % 26))) << names[i];
  }
}

// The walk may stop at any file (a bad value): the reader is then put away at once, wherever its reading
// stands.
TEST(AnswerFiles, StopsReadingWhenPutAwayEarly) {
  ScratchFolder folder;
  std::vector<base::Bytes> names;
  for (int i = 0; i < 2000; ++i) {
    names.push_back(std::to_string(i) + ".ans");
    folder.write(names.back(), "PC");
  }
  for (std::size_t taken : {0u, 1u, 5u, 1500u}) {
    const std::vector<base::DiskName> diskNames = OnDisk(names);
    tally::AnswerFileReader reader(Open(folder.path()), diskNames);
    for (std::size_t i = 0; i < taken; ++i) ASSERT_EQ(reader.next(), "PC");
  }
}

// The files come from the folder the reader was given, on a reading thread or read by the walk itself,
// whatever the working directory is: here one holding the same names with other bytes.
TEST(AnswerFiles, ReadFromTheirFolderWhateverTheWorkingDirectory) {
  ScratchFolder scratch;
  const fs::path data = scratch.path() / "data";
  const std::vector<base::Bytes> names{"1.ans", "2.ans", "3.ans"};
  for (const base::Bytes& name : names) {
    scratch.write("data/" + name, "PC-" + name);
    scratch.write("elsewhere/" + name, "decoy");
  }
  const std::shared_ptr<const base::Folder> folder = Open(data);
  fs::current_path(scratch.path() / "elsewhere");
  for (std::size_t allowed : {std::size_t{0}, kUnlimited}) {
    SCOPED_TRACE("threads allowed " + std::to_string(allowed));
    WatchedThreads threads(allowed);
    tally::ScopedThreadStarter starts(threads.starter());
    const std::vector<base::DiskName> diskNames = OnDisk(names);
    tally::AnswerFileReader reader(folder, diskNames);
    for (const base::Bytes& name : names) EXPECT_EQ(reader.next(), "PC-" + name);
  }
}

// Ten answer files, one name of them missing: small files, an empty one and one of a few read pieces, all
// readable by any user.
struct Files {
  std::vector<base::Bytes> names;
  std::vector<std::string> contents;
  std::vector<base::FileStamp> stamps;
  std::size_t missing;
  fs::path folder;
};

Files WriteFiles(const ScratchFolder& folder, std::size_t missing) {
  Files files{{}, {}, {}, missing, folder.path()};
  for (std::size_t i = 0; i < 10; ++i) {
    const std::string name = std::to_string(i) + ".ans";
    std::string text = i == 2 ? "" : "PC" + std::to_string(i) + "\nN\n[Q1R]\n" + std::to_string(i) + "\n";
    if (i == 4) text.resize((std::size_t{5} << 19) + 7, 'x');
    files.names.push_back(name);
    files.contents.push_back(text);
    if (i == missing) {
      fs::remove(folder.path() / name);
      files.stamps.emplace_back();
      continue;
    }
    folder.write(name, text);
    fs::permissions(folder.path() / name, fs::perms(0644));
    files.stamps.push_back(base::StampOfPlainFile(name).value());
  }
  return files;
}

// Takes the files as the tally does. Empty when each file before the missing one came whole, in order, with
// its own stamp, and the missing one raised its own error in its turn; else what went wrong.
std::string ReadAll(const Files& files) {
  std::size_t i = 0;
  try {
    const std::vector<base::DiskName> diskNames = OnDisk(files.names);
    tally::AnswerFileReader reader(Open(files.folder), diskNames);
    for (; i < files.missing; ++i) {
      if (reader.next() != files.contents[i]) return files.names[i] + ": other bytes";
      if (!(reader.stamp() == files.stamps[i])) return files.names[i] + ": another stamp";
    }
    try {
      reader.next();
      return files.names[i] + ": read, though missing";
    } catch (const base::FileError& error) {
      if (error.code() != base::ErrorCode::FileNotFound) return files.names[i] + ": " + error.what();
    }
  } catch (const std::exception& error) {
    return files.names[i] + ": " + error.what();
  }
  return "";
}

// A reading thread the system will not start is no error: the files come out the same, and an unreadable
// one raises its error in its turn, on a thread's lane or on one read by the walk itself.
TEST(AnswerFiles, ReadsTheSameWhenThreadsCannotStart) {
  ScratchFolder folder;
  for (std::size_t missing : {6u, 7u}) {
    const Files files = WriteFiles(folder, missing);
    for (std::size_t allowed : {std::size_t{0}, std::size_t{1}, kUnlimited}) {
      SCOPED_TRACE("missing " + std::to_string(missing) + ", threads allowed " + std::to_string(allowed));
      WatchedThreads threads(allowed);
      tally::ScopedThreadStarter starts(threads.starter());
      EXPECT_EQ(ReadAll(files), "");
    }
  }
}

// Processes and threads whose real user is `uid`: what RLIMIT_NPROC counts against it.
std::size_t TasksOfUser(uid_t uid) {
  std::size_t count = 0;
  std::error_code ignored;
  for (fs::directory_iterator process("/proc", ignored), end; process != end; process.increment(ignored)) {
    const std::string pid = process->path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    for (fs::directory_iterator task(process->path() / "task", ignored); task != end; task.increment(ignored)) {
      std::ifstream status(task->path() / "status");
      for (std::string line; std::getline(status, line);) {
        if (line.rfind("Uid:", 0) != 0) continue;
        if (std::stoul(line.substr(4)) == uid) ++count;
        break;
      }
    }
  }
  return count;
}

// In a child: becomes an unprivileged user allowed `threads` more threads than it has, and reads the files.
int ReadUnderThreadLimit(const Files& files, std::size_t threads, std::string& report) {
  constexpr uid_t kNobody = 65534;
  if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
      ::setresuid(kNobody, kNobody, kNobody) != 0) {
    report = "cannot switch to an unprivileged user";
    return testing_support::kChildCannot;
  }
  if (::access(files.names[0].c_str(), R_OK) != 0) {
    report = "the scratch folder is out of the unprivileged user's reach";
    return testing_support::kChildCannot;
  }
  rlimit limit{};
  ::getrlimit(RLIMIT_NPROC, &limit);
  limit.rlim_cur = TasksOfUser(kNobody) + threads;
  if (::setrlimit(RLIMIT_NPROC, &limit) != 0) {
    report = "cannot set the limit";
    return testing_support::kChildCannot;
  }
  WatchedThreads watched;  // refuses nothing itself: counts what the system let start
  {
    tally::ScopedThreadStarter starts(watched.starter());
    report = ReadAll(files);
  }
  if (!report.empty()) return 1;
  // Tasks of that user the count could not see (another PID namespace) would change what the limit allows.
  if (watched.started() != std::min(threads, watched.started() + watched.refused())) {
    report = "the limit did not hold as counted: " + std::to_string(watched.started()) + " threads started";
    return testing_support::kChildCannot;
  }
  return 0;
}

// The same under a real limit (RLIMIT_NPROC), where the test may switch to an unprivileged user.
TEST(AnswerFiles, ReadsTheSameUnderARealLimitOnThreads) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can switch to an unprivileged user";
  ScratchFolder folder;
  fs::permissions(folder.path(), fs::perms(0755));
  const Files files = WriteFiles(folder, 7);
  for (std::size_t threads : {0u, 1u}) {
    SCOPED_TRACE("threads allowed " + std::to_string(threads));
    const testing_support::ChildOutcome outcome =
        testing_support::RunInChild([&](std::string& report) { return ReadUnderThreadLimit(files, threads, report); });
    if (outcome.exitCode == testing_support::kChildCannot) GTEST_SKIP() << outcome.report;
    EXPECT_TRUE(outcome.finished()) << testing_support::Describe(outcome);
  }
}

struct Stall {
  const char* name;
  std::size_t files;
  std::size_t stalled;  // the file whose read stalls
  std::size_t stallAt;  // at its read call (0: the first)
  std::size_t size;     // of that file; 0: a small one
};

// The walk stops at the first file (a bad value) while the read of a later one stalls, as on a share that
// stops answering: putting the reader away comes back with that read still stalled, and no later read
// of that file is made once it is let go. File 12 is read by the thread of file 0 whatever the number of
// threads, so the walk must not wait for it either.
TEST(AnswerFiles, StopsWithoutWaitingOnAStalledRead) {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  for (const Stall& c : {Stall{"SmallFileAtItsOnlyRead", 3, 1, 0, 0}, Stall{"HugeFilePartWay", 3, 1, 1, 64 * kMiB},
                         Stall{"ReadByTheFirstFilesThread", 13, 12, 0, 0}}) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    std::vector<base::Bytes> names;
    for (std::size_t i = 0; i < c.files; ++i) {
      names.push_back(std::to_string(i) + ".ans");
      folder.write(names.back(), "PC" + std::to_string(i));
    }
    if (c.size != 0) fs::resize_file(folder.path() / names[c.stalled], c.size);
    StallingRead stall(folder.path() / names[c.stalled], c.stallAt);
    WatchedThreads threads;
    {
      base::ScopedFileCalls calls(stall);
      tally::ScopedThreadStarter starts(threads.starter());
      const std::vector<base::DiskName> diskNames = OnDisk(names);
      std::optional<tally::AnswerFileReader> reader(std::in_place, Open(folder.path()), diskNames);
      EXPECT_EQ(reader->next(), "PC0");
      ASSERT_TRUE(stall.waitUntilStalled(10s));
      reader.reset();
      EXPECT_TRUE(stall.stalled()) << "the reader waited for the stalled read";
    }
    stall.release();
    ASSERT_TRUE(threads.waitUntilAllEnded(10s));
    EXPECT_FALSE(stall.watchdogFired());
    EXPECT_EQ(stall.readsAfterRelease(), 0u);
  }
}

// A thread left in a stalled read owns its share of the folder: the folder stays open after the reader and
// its caller let go of it, for as long as that thread lives, and is closed once the thread is done.
TEST(AnswerFiles, AThreadLeftInAReadKeepsTheFolderOpenUntilItEnds) {
  ScratchFolder folder;
  const std::vector<base::Bytes> names{"0.ans", "1.ans"};
  for (const base::Bytes& name : names) folder.write(name, "PC");
  StallingRead stall(folder.path() / names[1], 0);
  WatchedThreads threads;
  std::weak_ptr<const base::Folder> opened;
  {
    base::ScopedFileCalls calls(stall);
    tally::ScopedThreadStarter starts(threads.starter());
    std::shared_ptr<const base::Folder> shared = Open(folder.path());
    opened = shared;
    const std::vector<base::DiskName> diskNames = OnDisk(names);
    std::optional<tally::AnswerFileReader> reader(std::in_place, std::move(shared), diskNames);
    ASSERT_TRUE(stall.waitUntilStalled(10s));
    reader.reset();
    ASSERT_TRUE(stall.stalled());
    EXPECT_FALSE(opened.expired()) << "closed under the thread still in a read";
  }
  stall.release();
  ASSERT_TRUE(threads.waitUntilAllEnded(10s));
  EXPECT_TRUE(opened.expired()) << "left open after every thread ended";
}

}  // namespace
