#include "tally/answer_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/answer_listing.h"
#include "base/errors.h"
#include "tally/answer_walk.h"
#include "support/scratch_folder.h"
#include "support/walk_recorder.h"

namespace {

using testing_support::ScratchFolder;

using Recorder = testing_support::WalkRecorder;

TEST(AnswerFiles, ListsTheDataFolderAndReadsByBareName) {
  ScratchFolder folder;
  folder.write("data/b.ans", "PC2\nN2\n");
  folder.write("data/a.ANS", "PC1\r\nN1\r\n[Q1R]\r\n1");
  folder.write("data/data0.txt", "");
  platform::FileList list{"FileListBox1", nullptr, {}};
  list.setMask("*.*");

  ASSERT_EQ(app::ListAnswerFiles(list, folder.path().string()), 2u);
  EXPECT_EQ(list.mask(), "*.ans");
  tally::AnswerFileReader reader;
  EXPECT_EQ(reader.read(list.item(0)), "PC1\r\nN1\r\n[Q1R]\r\n1");
  EXPECT_EQ(reader.read(list.item(1)), "PC2\nN2\n");
}

TEST(AnswerFiles, AShorterSecondFileNeverSeesTheFirstFilesLines) {
  ScratchFolder folder;
  folder.write("1.ans", "PC1\nN1\n[Q1R]\n1\n1\n[Q2T]\nX\n[Q3R]\n1\n[END]\n");
  folder.write("2.ans", "PC2\nN2\n[Q1T]");
  folder.write("3.ans", "PC3");
  folder.write("4.ans", "");
  tally::AnswerFileReader reader;
  std::vector<std::vector<std::string>> walks;
  for (const char* name : {"1.ans", "2.ans", "3.ans", "4.ans"}) {
    Recorder recorder;
    tally::WalkAnswerContents(reader.read(name), recorder);
    walks.push_back(recorder.reports);
  }
  EXPECT_EQ(walks[1], (std::vector<std::string>{"id PC2|N2", "t 1 "}));
  EXPECT_EQ(walks[2], (std::vector<std::string>{"id PC3|"}));
  EXPECT_EQ(walks[3], (std::vector<std::string>{"id |"}));
}

TEST(AnswerFiles, AFileThatCannotBeOpenedRaisesFileError) {
  ScratchFolder folder;
  tally::AnswerFileReader reader;
  try {
    reader.read("gone.ans");
    FAIL() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.code(), platform::ErrorCode::FileNotFound);
  }
}

}  // namespace
