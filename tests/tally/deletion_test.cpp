// Deleting the tallied answer files: each listed file is looked at and moved by its name in the data
// folder's handle, so that what the working directory holds is never touched, and only a file the tally
// read, unchanged since, of the folder the tally read, goes. No file is ever removed for good.
#include "tally/deletion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/folder.h"
#include "support/file_bytes.h"
#include "support/permissions.h"
#include "support/scratch_folder.h"
#include "support/scratch_trash.h"
#include "support/sjis.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Listed: same.ans, tallied and unchanged, goes; changed.ans (rewritten since), late.ans (never read) and
// link.ans (a symbolic link, stamped as the file it points to) stay and are counted; gone.ans, removed
// since, is nothing to tell. The working directory holds the same names. With a trash the file goes there;
// without one it stays where it is, and is counted with the reason.
TEST(DeleteTalliedFiles, GoesByTheFolderAndDeletesOnlyWhatTheTallyRead) {
  for (const bool trashed : {true, false}) {
    SCOPED_TRACE(trashed ? "to the trash" : "no trash");
    testing_support::ScratchTrash trash;
    testing_support::ScratchFolder scratch;
    const Names names{"changed.ans", "gone.ans", "late.ans", "link.ans", "same.ans"};
    for (const std::string& name : names) scratch.write("elsewhere/" + name, "PC\n");
    for (const char* name : {"changed.ans", "gone.ans", "same.ans"}) scratch.write(std::string("data/") + name, "PC\n");
    scratch.write("outside.ans", "PC\n");
    fs::create_symlink(scratch.path() / "outside.ans", scratch.path() / "data/link.ans");

    const base::Folder data((scratch.path() / "data").string());
    tally::TalliedFiles tallied(data.identity());
    for (const char* name : {"changed.ans", "gone.ans", "same.ans"}) {
      tallied.add(base::DiskName(name), *base::StampOfPlainFile(data, name));
    }
    tallied.add(base::DiskName("link.ans"), *base::StampOfPlainFile((scratch.path() / "outside.ans").string()));
    scratch.write("data/changed.ans", "PC changed\n");
    scratch.write("data/late.ans", "PC\n");
    fs::remove(scratch.path() / "data/gone.ans");
    fs::current_path(scratch.path() / "elsewhere");

    std::vector<base::DiskName> listed;
    for (const std::string& name : names) listed.emplace_back(name);
    tally::DeletionOutcome outcome;
    if (trashed) {
      outcome = tally::DeleteTalliedFiles(data, listed, tallied);
    } else {
      const fs::path share = trash.files().parent_path().parent_path();
      fs::create_directories(share);
      fs::permissions(share, fs::perms(0555));
      {
        testing_support::ObeyPermissions obey;  // root too
        ASSERT_TRUE(obey.active());
        outcome = tally::DeleteTalliedFiles(data, listed, tallied);
      }
      fs::permissions(share, fs::perms(0755));
    }

    EXPECT_EQ(outcome.notTallied, 3u);
    EXPECT_EQ(outcome.failed, trashed ? 0u : 1u);
    EXPECT_EQ(outcome.firstReason, trashed ? "" : testing_support::Sjis("ファイルへのアクセスが拒否されました"));
    const Names stay{"changed.ans", "late.ans", "link.ans"};
    const Names stayWithSame{"changed.ans", "late.ans", "link.ans", "same.ans"};
    EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "data"), trashed ? stay : stayWithSame);
    EXPECT_TRUE(fs::is_symlink(scratch.path() / "data/link.ans"));
    EXPECT_TRUE(fs::exists(scratch.path() / "outside.ans"));
    EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "elsewhere"), names);
    if (trashed) {
      EXPECT_EQ(testing_support::SortedEntries(trash.files()), Names{"same.ans"});
    }
  }
}

// The data folder at its name now is not the one the tally read, and its files carry the very stamps the
// tally saw (as a folder of hard links would): not one of them is touched, and every one is counted.
TEST(DeleteTalliedFiles, NothingOfAnotherFolderIsTouched) {
  testing_support::ScratchTrash trash;
  testing_support::ScratchFolder scratch;
  scratch.write("tallied/1.ans", "PC\n");
  scratch.write("data/1.ans", "PC\n");
  scratch.write("data/2.ans", "PC\n");
  const base::Folder read((scratch.path() / "tallied").string());
  const base::Folder data((scratch.path() / "data").string());
  tally::TalliedFiles tallied(read.identity());
  const std::vector<base::DiskName> listed{base::DiskName("1.ans"), base::DiskName("2.ans")};
  for (const base::DiskName& name : listed) tallied.add(name, *base::StampOfPlainFile(data, name.bytes()));

  const tally::DeletionOutcome outcome = tally::DeleteTalliedFiles(data, listed, tallied);
  EXPECT_EQ(outcome.notTallied, 2u);
  EXPECT_EQ(outcome.failed, 0u);
  EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "data"), (Names{"1.ans", "2.ans"}));
  EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "tallied"), Names{"1.ans"});
  EXPECT_FALSE(fs::exists(trash.files()));
}

// The folder the tally read, renamed since: still that folder, so its files go, recorded where it now is.
TEST(DeleteTalliedFiles, ARenamedDataFolderIsStillTheOneTallied) {
  testing_support::ScratchTrash trash;
  testing_support::ScratchFolder scratch;
  scratch.write("data/1.ans", "PC\n");
  const base::Folder data((scratch.path() / "data").string());
  tally::TalliedFiles tallied(data.identity());
  tallied.add(base::DiskName("1.ans"), *base::StampOfPlainFile(data, "1.ans"));
  fs::rename(scratch.path() / "data", scratch.path() / "renamed");

  const std::vector<base::DiskName> listed{base::DiskName("1.ans")};
  const tally::DeletionOutcome outcome = tally::DeleteTalliedFiles(data, listed, tallied);
  EXPECT_EQ(outcome.notTallied, 0u);
  EXPECT_EQ(outcome.failed, 0u);
  EXPECT_EQ(testing_support::SortedEntries(trash.files()), Names{"1.ans"});
  const std::string record = testing_support::ReadBytes(trash.info() / "1.ans.trashinfo");
  EXPECT_NE(record.find("\nPath=" + fs::canonical(scratch.path() / "renamed").string() + "/1.ans\n"), std::string::npos)
      << record;
}

}  // namespace
