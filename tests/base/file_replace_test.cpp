#include "base/file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "base/error_texts.h"
#include "base/errors.h"
#include "base/file_calls.h"
#include "base/files.h"
#include "support/faulty_file_calls.h"
#include "support/permissions.h"
#include "support/scratch_folder.h"

namespace {

using testing_support::FaultyFileCalls;
using testing_support::ScratchFolder;

FaultyFileCalls ShortWrites() {
  testing_support::FaultyFileCalls calls;
  calls.writeChunk = 7;
  return calls;
}

class FileReplaceTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
  // Short writes throughout: the replacement must write on until every byte is out.
  testing_support::FaultyFileCalls calls = ShortWrites();

  // Entries of the folder other than the target: a failed or finished replace leaves none.
  std::size_t strayFiles() const {
    std::size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      n += entry.path().filename() != "out.csv";
    return n;
  }
  // Replaces out.csv through the faulty calls; the error's message, or empty.
  std::string replace(std::string_view contents) {
    base::ScopedFileCalls scoped(calls);
    try {
      base::ReplaceFile("out.csv", contents);
      return "";
    } catch (const base::FileError& error) {
      return error.message();
    }
  }
};

TEST_F(FileReplaceTest, WritesANewFileAndReplacesAnOldOne) {
  EXPECT_EQ(replace("first\r\n"), "");
  EXPECT_EQ(folder.read("out.csv"), "first\r\n");
  EXPECT_EQ(replace(std::string(100000, 'x')), "");
  EXPECT_EQ(folder.read("out.csv"), std::string(100000, 'x'));
  EXPECT_EQ(replace(""), "");
  EXPECT_EQ(folder.read("out.csv"), "");
  EXPECT_EQ(strayFiles(), 0u);
}

TEST_F(FileReplaceTest, WorksWithTheSystemsOwnCalls) {
  folder.write("sub/out.csv", "old");
  base::ReplaceFile((folder.path() / "sub" / "out.csv").string(), "new");
  EXPECT_EQ(folder.read("sub/out.csv"), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "sub"), {}), 1);
}

// The stamp a replacement returns is that of the file at the name afterwards, and tells it from any later
// file there, even one of the same bytes written within the same second.
TEST_F(FileReplaceTest, ReturnsTheStampOfTheFileItPutInPlace) {
  const base::Bytes path = (folder.path() / "out.csv").string();
  const base::FileStamp first = base::ReplaceFile(path, "same bytes");
  EXPECT_EQ(base::StampOfPlainFile(path), first);
  const base::FileStamp second = base::ReplaceFile(path, "same bytes");
  EXPECT_EQ(base::StampOfPlainFile(path), second);
  EXPECT_NE(second, first);
}

struct Failure {
  const char* name;
  void (*arrange)(FaultyFileCalls&);
  std::string message;
};

class FileReplaceFailure : public FileReplaceTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FileReplaceFailure, LeavesThePreviousFileAndNoTemporary) {
  folder.write("out.csv", "previous");
  GetParam().arrange(calls);
  EXPECT_EQ(replace(std::string(5000, 'n')), GetParam().message);
  EXPECT_EQ(folder.read("out.csv"), "previous");
  EXPECT_EQ(strayFiles(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FileReplaceFailure,
    ::testing::Values(Failure{"DiskFullPartWay", [](FaultyFileCalls& c) { c.writeLimit = 1000; },
                              std::string(base::texts::kErrorDiskFull)},
                      Failure{"WriteIoError", [](FaultyFileCalls& c) { c.writeLimit = 10, c.writeError = EIO; },
                              base::Fill(base::texts::kErrorIo, {std::to_string(EIO)})},
                      Failure{"FolderNotWritable", [](FaultyFileCalls& c) { c.openError = EACCES; },
                              std::string(base::texts::kErrorAccessDenied)},
                      Failure{"FileReadOnly", [](FaultyFileCalls& c) { c.mayWriteError = EACCES; },
                              std::string(base::texts::kErrorAccessDenied)},
                      Failure{"FlushFails", [](FaultyFileCalls& c) { c.fsyncError = EIO; },
                              base::Fill(base::texts::kErrorIo, {std::to_string(EIO)})},
                      Failure{"CloseFails", [](FaultyFileCalls& c) { c.closeError = EDQUOT; },
                              std::string(base::texts::kErrorDiskFull)},
                      Failure{"RenameFails", [](FaultyFileCalls& c) { c.renameError = EBUSY; },
                              base::Fill(base::texts::kErrorIo, {std::to_string(EBUSY)})}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST_F(FileReplaceTest, AFailedWriteClosesTheTemporaryOnce) {
  calls.writeLimit = 3;
  EXPECT_NE(replace("0123456789"), "");
  EXPECT_EQ(calls.closes, 1);
}

// A second writer of the same file, run while the first one's rename is held back: it cleans up leftovers
// first, as every writer does, and must find the first one's temporary file still locked.
class SecondWriterBeforeTheRename : public base::FileCalls {
 public:
  bool secondWrote = false;

  int rename(int folder, const char* from, const char* to) override {
    if (!heldBack_) {
      heldBack_ = true;
      base::ReplaceFile("out.csv", "second");
      secondWrote = true;
    }
    return FileCalls::rename(folder, from, to);
  }

 private:
  bool heldBack_ = false;
};

TEST_F(FileReplaceTest, ATemporaryFileStaysLockedUntilItsRename) {
  folder.write("out.csv", "previous");
  SecondWriterBeforeTheRename held;
  base::ScopedFileCalls scoped(held);
  EXPECT_NO_THROW(base::ReplaceFile("out.csv", "first"));
  EXPECT_TRUE(held.secondWrote);
  EXPECT_EQ(folder.read("out.csv"), "first");  // renamed last
  EXPECT_EQ(strayFiles(), 0u);
}

// The temporary name carries only the start of a long name: a name of the longest length a file system
// takes (255 bytes, here 85 Japanese characters in UTF-8) is written as a short one is.
TEST_F(FileReplaceTest, ANameOfTheLongestLengthIsReplacedToo) {
  std::string name;
  for (int i = 0; i < 85; ++i) name += "報";
  ASSERT_EQ(name.size(), 255u);
  folder.write(name, "previous");
  base::ReplaceFile(name, "new");
  EXPECT_EQ(folder.read(name), "new");
  EXPECT_EQ(testing_support::SortedEntries(folder.path()), std::vector<std::string>{name});
}

TEST_F(FileReplaceTest, KeepsThePermissionsOfTheFileItReplaces) {
  folder.write("out.csv", "old");
  std::filesystem::permissions(folder.path() / "out.csv", std::filesystem::perms(0640));
  EXPECT_EQ(replace("new"), "");
  EXPECT_EQ(std::filesystem::status(folder.path() / "out.csv").permissions(), std::filesystem::perms(0640));
}

// The real thing, where the system refuses; root too is held to the permissions.
TEST_F(FileReplaceTest, UnwritableFolderOnTheRealSystem) {
  testing_support::ObeyPermissions obey;
  ASSERT_TRUE(obey.active());
  folder.write("out.csv", "previous");
  std::filesystem::permissions(folder.path(), std::filesystem::perms(0555));
  EXPECT_EQ(replace("new"), std::string(base::texts::kErrorAccessDenied));
  std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
  EXPECT_EQ(folder.read("out.csv"), "previous");
}

}  // namespace
