// The workbook's scratch files in the temporary folder (TMPDIR): a folder that cannot take them is named in
// the message, and the library's own lines never reach standard error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/errors.h"
#include "robustness/small_disk.h"
#include "support/document_of_values.h"
#include "support/lunch_survey.h"
#include "support/permissions.h"
#include "support/scoped_variable.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "tally/respondent_rows.h"
#include "workbook/library_messages.h"
#include "workbook/workbook.h"

namespace {

// What the call wrote to the process's standard error (file descriptor 2), C stream and C++ stream alike.
std::string StandardErrorOf(const std::function<void()>& call) {
  // Empties the C buffer first, so that text written before the call does not end up in the
  // captured file.
  std::fflush(stderr);
  char name[] = "/tmp/stderr-XXXXXX";
  // Replaces the X's in name, which is why that is a writable array. The name is removed at once,
  // and the file lives on until its descriptor is closed.
  const int file = ::mkstemp(name);
  ::unlink(name);
  const int saved = ::dup(2);
  ::dup2(file, 2);
  // Descriptor 2 is put back only once this returns, so a call that expects an exception catches
  // it itself.
  call();
  // Must come before descriptor 2 is restored, or text still buffered would go to the real
  // standard error and be missed.
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  // The offset of the end gives the size; pread then reads from 0 regardless of where that seek
  // left the offset.
  std::string written(static_cast<std::size_t>(::lseek(file, 0, SEEK_END)), '\0');
  if (::pread(file, written.data(), written.size(), 0) < 0) written = "(unread)";
  ::close(file);
  return written;
}

// Only the fixed wording is converted; the folder's path goes in byte for byte.
std::string TemporaryFolderMessage(const std::string& folder, const char* reason) {
  return testing_support::Sjis("一時フォルダー「") + folder + testing_support::Sjis("」に書き込めません：") +
         testing_support::Sjis(reason);
}

TEST(WorkbookScratch, AFolderThatCannotTakeItIsNamed) {
  testing_support::ScratchFolder folder;
  const tally::ResultFigures summary =
      testing_support::DocumentOfValues(testing_support::LunchSurveyValues(),
                                        {testing_support::LunchRespondent(1, std::string(5000, 'x'))})
          .figures;
  const tally::RespondentRows rows;
  const tally::ResultDocument document{summary, std::chrono::system_clock::now()};
  const tally::RespondentRows* folderRows = &rows;
  const std::string target = (folder.path() / "集計表.xlsx").string();

  folder.write("file", "");
  std::filesystem::create_directory(folder.path() / "read-only");
  ::chmod((folder.path() / "read-only").c_str(), 0500);
  std::filesystem::create_directory(folder.path() / "full");
  robustness::SmallDisk disk(folder.path() / "full", 64 * 1024);
  // Without the mount, "full" is an ordinary folder with room, so its case is marked as not
  // possible below.
  if (disk.mounted()) disk.fillLeaving(0);
  // Mode bits do not stop a privileged user, so the read-only case counts only while this is
  // active.
  const testing_support::ObeyPermissions obey;

  struct Case {
    const char* what;
    std::string temporary;
    const char* reason;
    bool possible;
  };
  const Case cases[] = {
      {"missing", (folder.path() / "gone").string(), "ファイルが見つかりません", true},
      {"a file", (folder.path() / "file").string(), "ファイル名の指定が間違っています", true},
      {"not writable", (folder.path() / "read-only").string(), "ファイルへのアクセスが拒否されました", obey.active()},
      {"full", (folder.path() / "full").string(), "ディスクがいっぱいです", disk.mounted()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.possible) continue;  // the system lets the test make no such folder
    const testing_support::ScopedVariable tmpdir("TMPDIR", c.temporary.c_str());
    // Stays empty if nothing is thrown, and the comparison below then fails.
    std::string message;
    const std::string written = StandardErrorOf([&] {
      try {
        workbook::WriteWorkbook(target, document, std::span(&folderRows, 1));
      } catch (const base::FileError& error) {
        message = error.message();
      }
    });
    EXPECT_EQ(message, TemporaryFolderMessage(c.temporary, c.reason));
    EXPECT_EQ(written, "");
    // The target's own folder is writable, so only the temporary folder can have stopped the
    // write, and no workbook may appear.
    EXPECT_FALSE(std::filesystem::exists(target));
  }
  ::chmod((folder.path() / "read-only").c_str(), 0700);
}

TEST(WorkbookScratch, OnlyTheLibrarysOwnLinesAreKeptFromStandardError) {
  const std::string written = StandardErrorOf([] {
    std::fputs("before\n", stderr);
    {
      const workbook::LibraryMessagesKept kept;
      std::fputs("[ERROR][./src/packager.c:1541]: Error creating '/proc/self/fd/4'.\n", stderr);
      {
        // Ends before the outer one does, and the zip error written after it must still be held
        // back: the end of one scope may not switch off the filtering for the other.
        const workbook::LibraryMessagesKept inner;  // another document at the same time
        std::fputs("[WARNING]: worksheet_write_string(): ignored.\n", stderr);
        // Passes through both scopes because it does not look like a library line.
        std::fputs("another thread's line\n", stderr);
      }
      std::fputs("[ERROR] workbook_close(): Zip ZIP_ERRNO error.\n", stderr);
      // Has no newline when the scope ends, yet must come out, and without one added: the "\n"
      // before "after" completes it in the expected text.
      std::fputs("a line without its end", stderr);
    }
    std::fputs("\nafter\n", stderr);
  });
  EXPECT_EQ(written, "before\nanother thread's line\na line without its end\nafter\n");
}

}  // namespace
