#include "tally/read_ledger.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_replace.h"
#include "base/files.h"
#include "base/folder.h"
#include "support/scratch_folder.h"

namespace {

TEST(ReadLedger, KnowsEachNameWithItsLatestStamp) {
  const base::FileStamp first{10, 1, 2}, second{11, 1, 2}, other{10, 1, 3};
  tally::ReadLedger files(base::FolderIdentity{});
  files.add(base::DiskName("b.ans"), first);
  files.add(base::DiskName("a.ans"), first);
  files.add(base::DiskName("B.ans"), other);
  EXPECT_TRUE(files.unchangedSince(base::DiskName("a.ans"), first));
  EXPECT_TRUE(files.unchangedSince(base::DiskName("B.ans"), other));
  EXPECT_FALSE(files.unchangedSince(base::DiskName("b.ans"), other));  // a stamp of another file
  EXPECT_FALSE(files.unchangedSince(base::DiskName("c.ans"), first));  // never read
  EXPECT_FALSE(files.unchangedSince(base::DiskName("a.an"), first));
  files.add(base::DiskName("a.ans"), second);  // read again
  EXPECT_FALSE(files.unchangedSince(base::DiskName("a.ans"), first));
  EXPECT_TRUE(files.unchangedSince(base::DiskName("a.ans"), second));
}

// The results file counts as long as the very file the tally left is at its name.
TEST(ReadLedger, KnowWhetherTheResultsFileIsStillTheirs) {
  testing_support::ScratchFolder folder;
  const base::Folder start(folder.path().string());
  const base::Bytes name = "results.csv";
  tally::ReadLedger files(start.identity());
  EXPECT_FALSE(files.resultsFileUnchanged(start, name));  // none yet
  files.setResultsFile(base::ReplaceFile(start, name, "results"));
  EXPECT_TRUE(files.resultsFileUnchanged(start, name));
  base::ReplaceFile(start, name, "results");
  EXPECT_FALSE(files.resultsFileUnchanged(start, name));
  files.setResultsFile(*base::StampOfPlainFile(start, name));
  std::filesystem::remove(folder.path() / name);
  EXPECT_FALSE(files.resultsFileUnchanged(start, name));
}

// The data folder read is known by what it is, not by its name: renamed it is still that folder, and
// another folder put at its name is not.
TEST(ReadLedger, KnowTheFolderTheyWereReadFrom) {
  testing_support::ScratchFolder scratch;
  std::filesystem::create_directory(scratch.path() / "data");
  const base::Folder data((scratch.path() / "data").string());
  const tally::ReadLedger files(data.identity());
  EXPECT_TRUE(files.readFrom(data));
  std::filesystem::rename(scratch.path() / "data", scratch.path() / "renamed");
  std::filesystem::create_directory(scratch.path() / "data");
  EXPECT_TRUE(files.readFrom(base::Folder((scratch.path() / "renamed").string())));
  EXPECT_FALSE(files.readFrom(base::Folder((scratch.path() / "data").string())));
}

}  // namespace
