/*
 * Checks how file contents become lines, how files and folders are reached by name, and how system
 * errors turn into the program's messages. The two helpers chain reading to splitting, so a test
 * can compare whole files as plain strings. Tests that touch the disk build their files in a
 * ScratchFolder, and bare names such as "f.txt" resolve there because it is the working directory
 * while the test runs. Expected messages are written in UTF-8 and passed through Sjis(), since the
 * program's own are Shift_JIS.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/file_calls.h"
#include "base/folder.h"
#include "base/text_lines.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"

namespace {

using Lines = std::vector<std::string>;

// The lines of file contents under the line rules, as strings.
Lines SplitLines(std::string contents) {
  // The views point into contents, which the splitter edits, so contents is taken by value and the
  // lines are copied into strings before it goes away.
  std::vector<std::string_view> lines;
  // The splitter may leave the store longer than the file has lines; cutting it to the returned
  // count drops the surplus.
  lines.resize(base::SplitTextLinesInPlace(contents, lines));
  return Lines(lines.begin(), lines.end());
}

// A whole file's lines.
Lines ReadLines(const std::string& path) {
  std::string contents;
  base::ReadWholeFile(path, contents, base::Links::Follow);
  return SplitLines(std::move(contents));
}

struct SplitCase {
  const char* what;
  std::string data;
  Lines lines;
};

TEST(TextLines, FollowTheLineRules) {
  // Ctrl-Z has two effects: at a line start it ends the file, further in it ends only that line's
  // text. A dropped CR still counts as a byte of the line, so "\r\x1ax\ny" gives an empty line and
  // then "y". Some literals are split after \x1a because a following hex digit, such as the a in
  // "a\n", would be read as part of the escape.
  const SplitCase cases[] = {
      {"empty file", "", {}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CRLF", "a\r\nb\r\n", {"a", "b"}},
      {"mixed endings", "a\r\nb\nc\r\n", {"a", "b", "c"}},
      {"no final line end", "a\nb", {"a", "b"}},
      {"final line end adds no empty line", "a\n", {"a"}},
      {"empty lines kept", "\n\na\n\n", {"", "", "a", ""}},
      {"lone CR dropped, does not end the line", "a\rb\nc", {"ab", "c"}},
      {"CR CR LF", "a\r\r\nb", {"a", "b"}},
      {"trailing lone CR", "a\nb\r", {"a", "b"}},
      {"Ctrl-Z at a line start ends the file", "a\n\x1a\nb\n", {"a"}},
      {"Ctrl-Z as the first byte",
       "\x1a"
       "a\n",
       {}},
      {"Ctrl-Z inside a line ends its text",
       "ab\x1a"
       "cd\nef\n",
       {"ab", "ef"}},
      {"Ctrl-Z after a lone CR is inside the line",
       "\r\x1a"
       "x\ny",
       {"", "y"}},
      {"spaces are kept", "  a  \n", {"  a  "}},
      {"double-byte text with 0x0A-free bytes", "\x83\x41\x83\x93\n", {"\x83\x41\x83\x93"}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(SplitLines(c.data), c.lines) << c.what;
  }
}

TEST(TextLines, StoreIsReusedAndOnlyTheCountBelongsToTheFile) {
  std::vector<std::string_view> store;
  // Each text needs its own string that outlives the checks, because the store holds views into
  // it.
  std::string first = "one\ntwo\nthree\n", second = "x\n", empty;
  EXPECT_EQ(base::SplitTextLinesInPlace(first, store), 3u);
  EXPECT_EQ(base::SplitTextLinesInPlace(second, store), 1u);
  EXPECT_EQ(store[0], "x");
  // With a count of 0 no entry of the store may be read, whatever earlier files left in it.
  EXPECT_EQ(base::SplitTextLinesInPlace(empty, store), 0u);
}

TEST(Files, ReadsAWholeFile) {
  testing_support::ScratchFolder folder;
  // One line of 1048576 bytes makes the file 1048589 bytes long, so a read that stops short would
  // lose "last".
  std::string big(1 << 20, 'a');
  folder.write("f.txt", "first\r\n" + big + "\r\nlast");
  const auto lines = ReadLines("f.txt");
  // Asserted rather than expected: the indexing below needs three lines.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].size(), big.size());
  EXPECT_EQ(lines[2], "last");
}

// The tally's reading threads reuse a buffer from file to file: a shorter file after a longer one holds
// only its own bytes.
TEST(Files, AReusedBufferHoldsOnlyTheLastFile) {
  testing_support::ScratchFolder folder;
  folder.write("long.ans", "PC1\nN1\n[Q1T]\nanswer\n");
  folder.write("short.ans", "PC2");
  std::string buffer;
  base::ReadWholeFile("long.ans", buffer, base::Links::Refuse);
  // The buffer is deliberately not cleared in between; bytes left from long.ans would show up
  // after "PC2".
  const base::FileStamp stamp = base::ReadWholeFile("short.ans", buffer, base::Links::Refuse);
  EXPECT_EQ(buffer, "PC2");
  EXPECT_EQ(stamp.size, 3);
}

TEST(Files, FailuresCarryTheProgramsMessage) {
  testing_support::ScratchFolder folder;
  // Caught by hand because EXPECT_THROW checks only the type, and the code and message matter here
  // too.
  try {
    ReadLines("missing.txt");
    FAIL() << "no error raised";
  } catch (const base::FileError& error) {
    EXPECT_EQ(error.code(), base::ErrorCode::FileNotFound);
    EXPECT_EQ(error.message(), testing_support::Sjis("ファイルが見つかりません"));
  }
  EXPECT_THROW(base::Folder((folder.path() / "nowhere").string()), base::FileError);
  // Writing dir/x creates the folder dir, so the next read meets a folder where a file is
  // expected.
  folder.write("dir/x", "");
  EXPECT_THROW(ReadLines("dir"), base::FileError);
}

// A folder opened through a symbolic link the user made is the folder itself: its files are read, looked at
// and removed by name there after it is renamed and the working directory has moved to one holding the same
// names. A symbolic link inside it is refused for reading, is no plain file, and is removed itself.
TEST(Files, NamesAreTakenInTheOpenFolder) {
  namespace fs = std::filesystem;
  testing_support::ScratchFolder folder;
  folder.write("data/a.ans", "PC-A");
  folder.write("data/b.ans", "PC-B");
  folder.write("elsewhere/a.ans", "decoy");
  fs::create_symlink(folder.path() / "data/b.ans", folder.path() / "data/link.ans");
  fs::create_directory_symlink(folder.path() / "data", folder.path() / "chosen");
  const base::Folder data((folder.path() / "chosen").string());
  // From here the link "chosen" points at nothing, so only the folder already held open still
  // leads to the files.
  fs::rename(folder.path() / "data", folder.path() / "renamed");
  // A name wrongly looked up in the working directory would now find the decoy: 5 bytes instead of
  // the 4 of "PC-A".
  fs::current_path(folder.path() / "elsewhere");

  std::string buffer;
  EXPECT_EQ(base::ReadWholeFile(data, "a.ans", buffer, base::Links::Refuse).size, 4);
  EXPECT_EQ(buffer, "PC-A");
  EXPECT_TRUE(base::StampOfPlainFile(data, "a.ans").has_value());
  try {
    base::ReadWholeFile(data, "link.ans", buffer, base::Links::Refuse);
    FAIL() << "a symbolic link was followed";
  } catch (const base::FileError& error) {
    EXPECT_EQ(error.code(), base::ErrorCode::AccessDenied);
  }
  // A link that exists gives an empty result, while a name that is gone, as at the end of this
  // test, raises FileNotFound.
  EXPECT_FALSE(base::StampOfPlainFile(data, "link.ans").has_value());
  base::RemoveFile(data, "link.ans");
  base::RemoveFile(data, "a.ans");
  EXPECT_FALSE(folder.exists("renamed/link.ans"));
  EXPECT_FALSE(folder.exists("renamed/a.ans"));
  // The link pointed at b.ans; its survival shows that removal took the link and not its target.
  EXPECT_EQ(folder.read("renamed/b.ans"), "PC-B");
  EXPECT_EQ(folder.read("elsewhere/a.ans"), "decoy");
  try {
    base::StampOfPlainFile(data, "a.ans");
    FAIL() << "no error raised";
  } catch (const base::FileError& error) {
    EXPECT_EQ(error.code(), base::ErrorCode::FileNotFound);
  }
}

TEST(Files, FoldersAreListedWithTheLinksToFoldersAndWithoutFiles) {
  namespace fs = std::filesystem;
  testing_support::ScratchFolder folder;
  // The last name is no valid UTF-8: names must come back as the bytes on disk, not converted.
  for (const char* made : {"survey", ".hidden", "\x89\xF1"}) fs::create_directory(folder.path() / made);
  folder.write("a.ans", "");
  fs::create_directory_symlink(folder.path() / "survey", folder.path() / "to-survey");
  fs::create_symlink(folder.path() / "a.ans", folder.path() / "to-file");
  fs::create_symlink(folder.path() / "gone", folder.path() / "to-nothing");

  std::vector<std::string> names;
  for (const base::DiskName& name : base::ListFolders(folder.path().string())) names.push_back(name.bytes());
  // A directory is listed in no fixed order. Strings compare by unsigned bytes, so \x89 sorts
  // after the ASCII names.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden", "survey", "to-survey", "\x89\xF1"}));
  EXPECT_THROW(base::ListFolders((folder.path() / "gone").string()), base::FileError);
}

// The code is a plain int because an errno outside the table is reported under its own number.
struct ErrnoCase {
  int err;
  int code;
  const char* message;
};

// A rename that never replaces: refused where the name is taken, both files as they were.
TEST(Files, RenameNoReplaceLeavesATakenNameAlone) {
  testing_support::ScratchFolder folder;
  folder.write("mine", "mine");
  folder.write("theirs", "theirs");
  const base::Folder open(folder.path().string());
  // Cleared first so that the EEXIST checked below can only come from this rename.
  errno = 0;
  EXPECT_EQ(base::RenameNoReplace(open.descriptor(), "mine", open.descriptor(), "theirs"), -1);
  EXPECT_EQ(errno, EEXIST);
  EXPECT_EQ(folder.read("mine"), "mine");
  EXPECT_EQ(folder.read("theirs"), "theirs");
  // The same kind of rename through the replaceable file calls, to a name nobody holds: it
  // succeeds and the old name disappears.
  EXPECT_EQ(base::CurrentFileCalls().renameNoReplace(open.descriptor(), "mine", "free"), 0);
  EXPECT_FALSE(folder.exists("mine"));
  EXPECT_EQ(folder.read("free"), "mine");
}

TEST(Files, ErrnoMapsToTheMessageTable) {
  const ErrnoCase cases[] = {
      {ENOENT, 2, "ファイルが見つかりません"},
      {ENOTDIR, 3, "ファイル名の指定が間違っています"},
      {EMFILE, 4, "オープンしたファイルが多すぎます"},
      {EACCES, 5, "ファイルへのアクセスが拒否されました"},
      {EPERM, 5, "ファイルへのアクセスが拒否されました"},
      {EROFS, 5, "ファイルへのアクセスが拒否されました"},
      {ENOSPC, 101, "ディスクがいっぱいです"},
      // An errno outside the table keeps its own number, even where that number is a table key.
      {EIO, EIO, "I/O エラー (5)"},
      {EBUSY, EBUSY, "I/O エラー (16)"},
  };
  for (const ErrnoCase& c : cases) {
    const base::FileError error = base::FileErrorFromErrno(c.err);
    // The number alone is ambiguous: EACCES maps to 5 and EIO keeps its own 5, so only the message
    // tells them apart.
    EXPECT_EQ(error.number(), c.code) << c.err;
    EXPECT_EQ(error.message(), testing_support::Sjis(c.message)) << c.err;
  }
  EXPECT_EQ(base::MessageFor(base::ErrorCode::ReadPastEnd),
            testing_support::Sjis("ファイルの末尾以降を読み込みました"));
  EXPECT_EQ(base::MessageFor(base::ErrorCode::InvalidNumber), testing_support::Sjis("入力値が数値ではありません"));
  EXPECT_EQ(base::IoErrorMessage(32), testing_support::Sjis("I/O エラー (32)"));
}

TEST(Files, ATemporaryFolderErrorNamesTheFolder) {
  struct Case {
    int err;
    const char* folder;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {ENOENT, "/nonexistent", 2, "一時フォルダー「/nonexistent」に書き込めません：ファイルが見つかりません"},
      {ENOSPC, "/tmp/一時", 101, "一時フォルダー「/tmp/一時」に書き込めません：ディスクがいっぱいです"},
      {EIO, "/tmp", EIO, "一時フォルダー「/tmp」に書き込めません：I/O エラー (5)"},
  };
  for (const Case& c : cases) {
    const base::FileError error = base::FileError::InTemporaryFolder(c.err, base::DiskName(c.folder));
    EXPECT_EQ(error.number(), c.code) << c.err;
    // The original errno stays available beside the mapped number: for ENOSPC number() is 101
    // while systemError() is still ENOSPC.
    EXPECT_EQ(error.systemError(), c.err);
    // The folder is given in UTF-8 but must appear in Shift_JIS like the rest of the message, as
    // the /tmp/一時 case shows.
    EXPECT_EQ(error.message(), testing_support::Sjis(c.message)) << c.err;
  }
}

}  // namespace
