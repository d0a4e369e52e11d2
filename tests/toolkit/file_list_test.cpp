/*
 * Checks which files of a folder a file list takes, how it sorts them and what listing does to the
 * working directory. Each test writes files into a scratch folder, sets the mask and then hands
 * over the opened data folder, after which the items are read back as plain strings. The working
 * directory belongs to the whole process, so a successful listing has an effect beyond the list
 * itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "base/folder.h"
#include "support/scratch_folder.h"
#include "toolkit/controls.h"

namespace {

using testing_support::ScratchFolder;

std::vector<std::string> Items(const toolkit::FileList& list) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < list.count(); ++i) items.push_back(list.item(i).bytes());
  return items;
}

class FileListTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
  toolkit::FileList list{"FileListBox1", nullptr, {}};
  // The data folder, opened as the window opens it.
  std::shared_ptr<const base::Folder> data() const {
    return std::make_shared<const base::Folder>((folder.path() / "data").string());
  }
};

// Two of the eight entries remain. The others drop out for a different extension, a leading dot,
// text after ".ans", being a directory, or being a symbolic link, whether that link leads to a
// file or to a directory.
TEST_F(FileListTest, TakesPlainAnswerFilesInCaseBlindOrder) {
  folder.write("data/b.ans", "");
  folder.write("data/A.ans", "");
  folder.write("data/other.txt", "");
  folder.write("data/.hidden.ans", "");
  folder.write("data/c.ans.bak", "");
  std::filesystem::create_directory(folder.path() / "data" / "x.ans");
  std::filesystem::create_symlink(folder.path() / "data" / "b.ans", folder.path() / "data" / "link.ans");
  std::filesystem::create_symlink(folder.path() / "data" / "x.ans", folder.path() / "data" / "dirlink.ans");

  list.setMask("*.ans");
  list.setDirectory(data());
  EXPECT_EQ(Items(list), (std::vector<std::string>{"A.ans", "b.ans"}));
}

TEST_F(FileListTest, MaskIgnoresLetterCase) {
  folder.write("data/one.ANS", "");
  folder.write("data/two.Ans", "");
  list.setMask("*.ans");
  list.setDirectory(data());
  EXPECT_EQ(Items(list), (std::vector<std::string>{"one.ANS", "two.Ans"}));
}

TEST_F(FileListTest, OrderIgnoresCaseAndBreaksTiesByBytes) {
  // Names compare character by character, not by number, so "b10" precedes "B2". "a.ans" precedes
  // "a1.ans" because "." (0x2E) is below "1" (0x31). "A.ans" and "a.ans" are equal in lower case,
  // and the byte 0x41 then goes before 0x61.
  for (const char* name : {"b10.ans", "B2.ans", "a.ans", "A.ans", "a1.ans", "_x.ans", "Z.ans"}) {
    folder.write(std::string("data/") + name, "");
  }
  list.setMask("*.ans");
  list.setDirectory(data());
  // Compared in lower case, "_" (0x5F) sorts after the digits and before the letters.
  EXPECT_EQ(Items(list),
            (std::vector<std::string>{"_x.ans", "A.ans", "a.ans", "a1.ans", "b10.ans", "B2.ans", "Z.ans"}));
}

TEST_F(FileListTest, OrderHoldsForNamesAlikeInTheirFirstBytes) {
  // Names that share long beginnings and differ late, in length, in case only, or in a double-byte
  // character (bytes above 0x7F sort after every ASCII byte).
  const std::vector<std::string> sorted = {"PC-000009.ans",  "pc-00001.ans",        "PC-000010.ans",  "PC-0000100.ans",
                                           "pc-0000100.ans", "PC-000010a.ans",      "PC-000010B.ans", "pc-000010c.ans",
                                           "PC-00001z.ans",  "PC-00001\x82\xa0.ans"};
  // Written last to first, so the order of creation cannot produce the expected result by chance.
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) folder.write("data/" + *it, "");
  list.setMask("*.ans");
  list.setDirectory(data());
  EXPECT_EQ(Items(list), sorted);
}

TEST_F(FileListTest, ListingEntersTheFolder) {
  folder.write("data/a.ans", "");
  list.setMask("*.ans");
  list.setDirectory(data());
  // canonical resolves any symbolic links in the scratch path, as the reported working directory
  // has them resolved too.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder.path() / "data"));
}

TEST_F(FileListTest, MissingFolderRaisesFileNotFoundAndKeepsTheWorkingDirectory) {
  const auto before = std::filesystem::current_path();
  list.setMask("*.ans");
  // Opening the folder in data() and listing it in setDirectory both happen inside the try, so the
  // error may come from either step.
  try {
    list.setDirectory(data());
    FAIL() << "no error";
  } catch (const base::FileError& error) {
    EXPECT_EQ(error.code(), base::ErrorCode::FileNotFound);
  }
  EXPECT_EQ(std::filesystem::current_path(), before);
}

}  // namespace
