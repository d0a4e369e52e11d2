#include "tally/answer_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "support/scratch_folder.h"

namespace {

using testing_support::ScratchFolder;

TEST(AnswerFiles, ListsTheDataFolderAndReadsByBareName) {
  ScratchFolder folder;
  folder.write("data/b.ans", "PC2\nN2\n");
  folder.write("data/a.ANS", "PC1\r\nN1\r\n[Q1R]\r\n1");
  folder.write("data/data0.txt", "");
  platform::FileList list{"FileListBox1", nullptr, {}};
  list.setMask("*.*");

  ASSERT_EQ(tally::ListAnswerFiles(list, folder.path().string()), 2u);
  EXPECT_EQ(list.mask(), "*.ans");
  tally::AnswerFileReader reader;
  const auto first = reader.read(list.item(0));
  EXPECT_EQ(std::vector<std::string>(first.begin(), first.end()), (std::vector<std::string>{"PC1", "N1", "[Q1R]", "1"}));
  const auto second = reader.read(list.item(1));
  EXPECT_EQ(std::vector<std::string>(second.begin(), second.end()), (std::vector<std::string>{"PC2", "N2"}));
}

TEST(AnswerFiles, AFileThatCannotBeOpenedRaisesFileError) {
  ScratchFolder folder;
  tally::AnswerFileReader reader;
  try {
    reader.read("gone.ans");
    FAIL() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.code(), 2);
  }
}

}  // namespace
