// Deleting the tallied answer files: each listed file is looked at and moved by its name in the data
// folder's handle, so that what the working directory holds is never touched, and only a file the tally
// read, unchanged since, of the folder the tally read, goes, while the results file is the tally's own. No
// file is ever removed for good.
#include "tally/deletion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_calls.h"
#include "base/file_replace.h"
#include "base/files.h"
#include "base/folder.h"
#include "support/faulty_file_calls.h"
#include "support/file_bytes.h"
#include "support/permissions.h"
#include "support/scratch_folder.h"
#include "support/scratch_trash.h"
#include "support/sjis.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

const std::string kResults = "集計結果.csv";

// The results file of a tally in the start folder `start`, as the tally left it.
void WriteResults(const base::Folder& start, tally::ReadLedger& tallied) {
  tallied.setResultsFile(base::ReplaceFile(start, kResults, "results\r\n"));
}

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

    const base::Folder start(scratch.path().string());
    const base::Folder data((scratch.path() / "data").string());
    tally::ReadLedger tallied(data.identity());
    WriteResults(start, tallied);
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
      outcome = tally::DeleteTalliedFiles(start, data, listed, tallied);
    } else {
      const fs::path share = trash.files().parent_path().parent_path();
      fs::create_directories(share);
      fs::permissions(share, fs::perms(0555));
      {
        testing_support::ObeyPermissions obey;  // root too
        ASSERT_TRUE(obey.active());
        outcome = tally::DeleteTalliedFiles(start, data, listed, tallied);
      }
      fs::permissions(share, fs::perms(0755));
    }

    EXPECT_EQ(outcome.notTallied, 3u);
    EXPECT_FALSE(outcome.resultsChanged);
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
  const base::Folder start(scratch.path().string());
  const base::Folder read((scratch.path() / "tallied").string());
  const base::Folder data((scratch.path() / "data").string());
  tally::ReadLedger tallied(read.identity());
  WriteResults(start, tallied);
  const std::vector<base::DiskName> listed{base::DiskName("1.ans"), base::DiskName("2.ans")};
  for (const base::DiskName& name : listed) tallied.add(name, *base::StampOfPlainFile(data, name.bytes()));

  const tally::DeletionOutcome outcome = tally::DeleteTalliedFiles(start, data, listed, tallied);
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
  const base::Folder start(scratch.path().string());
  const base::Folder data((scratch.path() / "data").string());
  tally::ReadLedger tallied(data.identity());
  WriteResults(start, tallied);
  tallied.add(base::DiskName("1.ans"), *base::StampOfPlainFile(data, "1.ans"));
  fs::rename(scratch.path() / "data", scratch.path() / "renamed");

  const std::vector<base::DiskName> listed{base::DiskName("1.ans")};
  const tally::DeletionOutcome outcome = tally::DeleteTalliedFiles(start, data, listed, tallied);
  EXPECT_EQ(outcome.notTallied, 0u);
  EXPECT_EQ(outcome.failed, 0u);
  EXPECT_EQ(testing_support::SortedEntries(trash.files()), Names{"1.ans"});
  const std::string record = testing_support::ReadBytes(trash.info() / "1.ans.trashinfo");
  EXPECT_NE(record.find("\nPath=" + fs::canonical(scratch.path() / "renamed").string() + "/1.ans\n"), std::string::npos)
      << record;
}

// Another tally rewrites the results file, or it goes, while the files move: the file being moved at that
// moment goes, the next one and every one after it stay, counted as in no results file, and those already
// moved stay in the trash. A change before the first move keeps every file.
TEST(DeleteTalliedFiles, StopsTheMomentTheResultsFileIsNoLongerTheTallys) {
  const struct {
    const char* what;
    void (*change)(const base::Folder& start);
  } changes[] = {
      {"another tally rewrites it", [](const base::Folder& start) { base::ReplaceFile(start, kResults, "other\r\n"); }},
      {"the same bytes written anew",
       [](const base::Folder& start) { base::ReplaceFile(start, kResults, "results\r\n"); }},
      {"removed", [](const base::Folder& start) { base::RemoveFile(start, kResults); }},
  };
  const Names all{"1.ans", "2.ans", "3.ans"};
  for (const auto& change : changes) {
    // While the record of this move is made; 0: before deleting starts.
    for (const std::size_t during : {0u, 1u, 2u}) {
      SCOPED_TRACE(std::string(change.what) + " during move " + std::to_string(during));
      testing_support::ScratchTrash trash;
      testing_support::ScratchFolder scratch;
      for (const std::string& name : all) scratch.write("data/" + name, "PC\n");
      const base::Folder start(scratch.path().string());
      const base::Folder data((scratch.path() / "data").string());
      tally::ReadLedger tallied(data.identity());
      std::vector<base::DiskName> listed;
      for (const std::string& name : all) {
        listed.emplace_back(name);
        tallied.add(listed.back(), *base::StampOfPlainFile(data, name));
      }
      WriteResults(start, tallied);

      testing_support::FaultyFileCalls calls;
      std::size_t records = 0;
      calls.beforeOpen = [&](const char* name) {
        if (std::string_view(name).ends_with(".trashinfo") && ++records == during) change.change(start);
      };
      if (during == 0) change.change(start);
      tally::DeletionOutcome outcome;
      {
        const base::ScopedFileCalls scoped(calls);
        outcome = tally::DeleteTalliedFiles(start, data, listed, tallied);
      }

      EXPECT_TRUE(outcome.resultsChanged);
      EXPECT_EQ(outcome.moved, during);
      EXPECT_EQ(outcome.notTallied, all.size() - during);
      EXPECT_EQ(outcome.failed, 0u);
      const Names moved(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(during));
      const Names stayed(all.begin() + static_cast<std::ptrdiff_t>(during), all.end());
      EXPECT_EQ(fs::exists(trash.files()) ? testing_support::SortedEntries(trash.files()) : Names{}, moved);
      EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "data"), stayed);
    }
  }
}

}  // namespace
