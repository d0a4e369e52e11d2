// The sample survey copied into a folder of the user's own: whole, exactly, writable, never over
// something that is already there, and nothing left behind when the copy fails.
#include "base/folder_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_calls.h"
#include "support/faulty_file_calls.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Sjis;

// A read-only survey as the package installs it: a definition, answers, a name in CP932, a subfolder.
class SampleSurvey : public ::testing::Test {
 protected:
  // Writes the sample first and only then takes the write bits away, since files could not be
  // added to a read-only folder. The walk yields what lies below the sample folder but not that
  // folder itself: data and its files become read-only, while sample keeps its own mode.
  void SetUp() override {
    // In CP932 the four files come to 29, 35, 4 and 0 bytes, 68 in all. The failure cases give the
    // disk a set amount of room, so a much smaller sample might no longer fill it.
    scratch.write("sample/data/data0.txt", Sjis("見本\r\n説明\r\n\r\n[T]好きな給食\r\n"));
    scratch.write("sample/data/PC-01.ans", Sjis("PC-01\r\n山田\r\n[Q1T]\r\nカレー\r\n[END]\r\n"));
    // The explicit length keeps all four bytes; without it the text would end at the leading NUL
    // and the file would be empty.
    scratch.write("sample/data/" + Sjis("回答①.ans"), std::string("\x00\xFF\r\n", 4));
    scratch.write("sample/data/empty.ans", "");
    for (const fs::path& entry : fs::recursive_directory_iterator(source())) {
      fs::permissions(entry, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
    }
  }
  // Removing a file needs write permission on its folder, so data gets the bit back before the
  // scratch folder goes. The walk throws when the sample is gone, so a test that moves it must put
  // it back.
  void TearDown() override {
    for (const fs::path& entry : fs::recursive_directory_iterator(source())) {
      fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add);
    }
  }
  fs::path source() const { return scratch.path() / "sample"; }
  fs::path target() const { return scratch.path() / Sjis("アンケート見本"); }
  base::FolderCopy copy() const { return base::CopyFolderAnew(source().string(), target().string()); }

  testing_support::ScratchFolder scratch;
};

// The user's own and writable by the user, whoever runs the test (root passes every access check).
bool OwnAndWritable(const fs::path& path) {
  // lstat looks at the entry itself, so a link is not judged by the file it points to.
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & S_IWUSR) != 0;
}

TEST_F(SampleSurvey, IsCopiedByteForByteWithEveryFileWritable) {
  ASSERT_EQ(copy(), base::FolderCopy::Copied);
  EXPECT_EQ(testing_support::SortedEntries(target()), testing_support::SortedEntries(source()));
  EXPECT_EQ(testing_support::SortedEntries(target() / "data"), testing_support::SortedEntries(source() / "data"));
  // The scratch folder's read takes a path relative to its root, hence the target's bare name
  // here.
  const std::string copied = target().filename().string() + "/data/";
  for (const std::string& name : testing_support::SortedEntries(source() / "data")) {
    EXPECT_EQ(scratch.read(copied + name), scratch.read("sample/data/" + name)) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target() / "data" / name))) << name;
    EXPECT_TRUE(OwnAndWritable(target() / "data" / name)) << name;
  }
  // The user tallies there, and answers are added and cleared there.
  EXPECT_TRUE(OwnAndWritable(target()));
  EXPECT_TRUE(OwnAndWritable(target() / "data"));
}

TEST_F(SampleSurvey, IsNeverCopiedOverWhatIsAlreadyThere) {
  const std::string name = target().filename().string();
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string kept;  // a file of the user's that must stay as it is
  };
  const Case cases[] = {
      {"an empty folder", [&] { fs::create_directory(target()); }, ""},
      {"a survey of the user's", [&] { scratch.write(name + "/data/data0.txt", "mine"); }, name + "/data/data0.txt"},
      {"a file", [&] { scratch.write(name, "mine"); }, name},
      {"a dangling link", [&] { fs::create_symlink("nowhere", target()); }, ""},
  };
  for (const Case& c : cases) {
    // Clears what the previous case made; for a link this removes the link, not what it points to.
    fs::remove_all(target());
    c.make();
    // symlink_status does not follow links, so the file and the dangling link both give an empty
    // list here.
    const std::vector<std::string> before = fs::is_directory(fs::symlink_status(target()))
                                                ? testing_support::SortedEntries(target())
                                                : std::vector<std::string>{};
    EXPECT_EQ(copy(), base::FolderCopy::TargetExists) << c.what;
    if (fs::is_directory(fs::symlink_status(target()))) {
      EXPECT_EQ(testing_support::SortedEntries(target()), before) << c.what;
    }
    if (!c.kept.empty()) {
      EXPECT_EQ(scratch.read(c.kept), "mine") << c.what;
    }
  }
  // Looks at what the last case left, so the dangling link must stay last in the list.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target())));
  // Writing through the link would have created its target.
  EXPECT_FALSE(fs::exists(scratch.path() / "nowhere"));
}

TEST_F(SampleSurvey, AFailedCopyLeavesNothingBehind) {
  struct Case {
    const char* what;
    testing_support::FaultyFileCalls calls;
  };
  Case cases[] = {
      {"the disk fills", testing_support::FaultyFileCalls::DiskWithRoom(30)},
      {"the disk is full", testing_support::FaultyFileCalls::DiskWithRoom(0)},
      {"a flush fails", {}},
  };
  // The index picks the flush case by its position, so it must change if a case is put before it.
  cases[2].calls.fsyncError = EIO;
  for (Case& c : cases) {
    const base::ScopedFileCalls faulty(c.calls);
    EXPECT_THROW(copy(), base::FileError) << c.what;
    // A leftover would also spoil the next case, as nothing clears the target between rounds and
    // the copy would then report TargetExists instead of throwing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target()))) << c.what;
  }
}

TEST_F(SampleSurvey, ThatIsMissingIsReportedAndNothingIsMade) {
  fs::rename(source(), scratch.path() / "elsewhere");
  EXPECT_THROW(copy(), base::FileError);
  EXPECT_FALSE(fs::exists(target()));
  // TearDown walks the sample at its usual place.
  fs::rename(scratch.path() / "elsewhere", source());
}

TEST_F(SampleSurvey, LeavesOutWhatIsNoFileOrFolder) {
  // SetUp made data read-only, and new entries need it writable.
  fs::permissions(source() / "data", fs::perms::owner_write, fs::perm_options::add);
  fs::create_symlink("/etc/passwd", source() / "data" / "link.ans");
  // A plain open of a pipe for reading waits for a writer, so a copy that tried to read this one
  // could hang.
  ASSERT_EQ(::mkfifo((source() / "data" / "pipe.ans").c_str(), 0600), 0);
  ASSERT_EQ(copy(), base::FolderCopy::Copied);
  EXPECT_FALSE(fs::exists(fs::symlink_status(target() / "data" / "link.ans")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(target() / "data" / "pipe.ans")));
  EXPECT_TRUE(fs::exists(target() / "data" / "data0.txt"));
}

TEST_F(SampleSurvey, NamedWithinItselfIsCopiedOnce) {
  fs::permissions(source() / "data", fs::perms::owner_write, fs::perm_options::add);
  // The target lies in a folder that is itself being copied, so a copy that took in its own output
  // would go on to copy/data/copy and deeper.
  const fs::path inside = source() / "data" / "copy";
  ASSERT_EQ(base::CopyFolderAnew(source().string(), inside.string()), base::FolderCopy::Copied);
  EXPECT_TRUE(fs::exists(inside / "data" / "data0.txt"));
  EXPECT_FALSE(fs::exists(inside / "data" / "copy"));
}

}  // namespace
