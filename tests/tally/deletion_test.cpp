// Deleting the tallied answer files: each listed file is looked at and removed by its name in the data
// folder's handle, so that what the working directory holds is never touched, and only a file the tally
// read, unchanged since, goes.
#include "tally/deletion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/folder.h"
#include "support/permissions.h"
#include "support/scratch_folder.h"
#include "support/scratch_trash.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Listed: same.ans, tallied and unchanged, goes; changed.ans (rewritten since), late.ans (never read) and
// link.ans (a symbolic link, stamped as the file it points to) stay and are counted; gone.ans, removed
// since, is nothing to tell. The working directory holds the same names. With a trash the file goes there,
// without one it is deleted for good.
TEST(DeleteTalliedFiles, GoesByTheFolderAndDeletesOnlyWhatTheTallyRead) {
  for (const bool trashed : {true, false}) {
    SCOPED_TRACE(trashed ? "to the trash" : "for good");
    testing_support::ScratchTrash trash;
    testing_support::ScratchFolder scratch;
    const Names names{"changed.ans", "gone.ans", "late.ans", "link.ans", "same.ans"};
    for (const std::string& name : names) scratch.write("elsewhere/" + name, "PC\n");
    for (const char* name : {"changed.ans", "gone.ans", "same.ans"}) scratch.write(std::string("data/") + name, "PC\n");
    scratch.write("outside.ans", "PC\n");
    fs::create_symlink(scratch.path() / "outside.ans", scratch.path() / "data/link.ans");

    const base::Folder data((scratch.path() / "data").string());
    tally::TalliedFiles tallied;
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
    EXPECT_EQ(outcome.failed, 0u);
    EXPECT_EQ(outcome.forGood, trashed ? 0u : 1u);
    EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "data"), (Names{"changed.ans", "late.ans", "link.ans"}));
    EXPECT_TRUE(fs::is_symlink(scratch.path() / "data/link.ans"));
    EXPECT_TRUE(fs::exists(scratch.path() / "outside.ans"));
    EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "elsewhere"), names);
    if (trashed) {
      EXPECT_EQ(testing_support::SortedEntries(trash.files()), Names{"same.ans"});
    }
  }
}

}  // namespace
