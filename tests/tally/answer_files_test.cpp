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
  tally::AnswerFileReader reader(list.items());
  EXPECT_EQ(reader.next(), "PC1\r\nN1\r\n[Q1R]\r\n1");
  EXPECT_EQ(reader.next(), "PC2\nN2\n");
}

TEST(AnswerFiles, AShorterSecondFileNeverSeesTheFirstFilesLines) {
  ScratchFolder folder;
  folder.write("1.ans", "PC1\nN1\n[Q1R]\n1\n1\n[Q2T]\nX\n[Q3R]\n1\n[END]\n");
  folder.write("2.ans", "PC2\nN2\n[Q1T]");
  folder.write("3.ans", "PC3");
  folder.write("4.ans", "");
  const std::vector<platform::Bytes> names{"1.ans", "2.ans", "3.ans", "4.ans"};
  tally::AnswerFileReader reader(names);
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
  const std::vector<platform::Bytes> names{"1.ans", "gone.ans", "3.ans"};
  tally::AnswerFileReader reader(names);
  EXPECT_EQ(reader.next(), "PC1");
  try {
    reader.next();
    FAIL() << "no error";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.code(), platform::ErrorCode::FileNotFound);
  }
}

// Many files, some big enough that the bytes read ahead fill up before a batch of files does, more files
// than are ever read ahead: each comes whole, in order, with its own stamp.
TEST(AnswerFiles, ReadsAheadOfTheWalkInOrderWhateverTheSizes) {
  ScratchFolder folder;
  std::vector<platform::Bytes> names;
  std::vector<std::string> contents;
  for (int i = 0; i < 700; ++i) {
    const std::size_t size = (i >= 100 && i < 140) ? 200 * 1024 : (i == 500 ? 6 << 20 : i % 50);
    std::string text = "PC" + std::to_string(i) + "\n";
    text.resize(std::max(size, text.size()), static_cast<char>('a' + i % 26));
    names.push_back(std::to_string(100000 + i) + ".ans");
    folder.write(names.back(), text);
    contents.push_back(std::move(text));
  }
  tally::AnswerFileReader reader(names);
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_EQ(reader.next(), contents[i]) << names[i];
    EXPECT_EQ(reader.stamp().size, static_cast<std::int64_t>(contents[i].size()));
  }
  EXPECT_THROW(reader.next(), std::logic_error);
}

// The walk may stop at any file (a bad value): the reader is then put away at once, wherever its reading
// stands.
TEST(AnswerFiles, StopsReadingWhenPutAwayEarly) {
  ScratchFolder folder;
  std::vector<platform::Bytes> names;
  for (int i = 0; i < 2000; ++i) {
    names.push_back(std::to_string(i) + ".ans");
    folder.write(names.back(), "PC");
  }
  for (std::size_t taken : {0u, 1u, 5u, 1500u}) {
    tally::AnswerFileReader reader(names);
    for (std::size_t i = 0; i < taken; ++i) ASSERT_EQ(reader.next(), "PC");
  }
}

}  // namespace
