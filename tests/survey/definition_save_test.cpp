// Saving a survey as its folder's definition: written whole, the file before kept as the backup, and
// nothing written for a survey that cannot be carried or a place that is not the program's to replace.
#include "survey/definition_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/errors.h"
#include "base/folder.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "survey/definition.h"
#include "survey/definition_writer.h"

namespace fs = std::filesystem;
using testing_support::ScratchFolder;
using testing_support::Sjis;

namespace {

// Surveys are saved into scratch folders, then the files' bytes, the folder's entries and what
// ReadSurvey finds are compared with what was there before. Lunch varies nothing but the title, so
// the bytes of successive saves can be told apart in the definition and its backup. The failing
// saves check the exception and also that the disk is as it was, since an error after a partial
// write would cost the user the old definition.
survey::Survey Lunch(const std::string& title) {
  survey::Survey s;
  s.title = Sjis(title);
  s.description = Sjis("金曜まで");
  s.questions[1].kind = survey::QuestionKind::OneChoice;
  s.questions[1].text = Sjis("どれ？");
  s.questions[1].choices[0] = Sjis("A定食");
  s.questions[2].kind = survey::QuestionKind::FreeText;
  return s;
}

survey::SurveyFolder FolderAt(const fs::path& path) {
  return survey::SurveyFolder(std::make_shared<const base::Folder>(path.string()));
}

TEST(SaveDefinition, MakesTheDataFolderAndReadsBackAsSaved) {
  ScratchFolder scratch;
  const survey::SurveyFolder folder = FolderAt(scratch.path());
  survey::SaveDefinition(folder, Lunch("昼食"));
  EXPECT_EQ(survey::ReadSurvey(folder), Lunch("昼食"));
  EXPECT_EQ(scratch.read("data/data0.txt"), survey::DefinitionBytes(Lunch("昼食")));
  // The exact list of entries shows that a first save leaves neither a backup nor a temporary file
  // behind.
  EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "data"), std::vector<std::string>{"data0.txt"});
}

TEST(SaveDefinition, KeepsTheFileBeforeAsTheOneBackup) {
  ScratchFolder scratch;
  scratch.write("data/data0.txt", "old\r\n");
  // This older backup is expected to be overwritten: there is one backup, not a series.
  scratch.write("data/data0.txt.bak", "older\r\n");
  const survey::SurveyFolder folder = FolderAt(scratch.path());

  survey::SaveDefinition(folder, Lunch("一回目"));
  EXPECT_EQ(scratch.read("data/data0.txt.bak"), "old\r\n");
  survey::SaveDefinition(folder, Lunch("二回目"));
  // The backup moves one version behind: after the first save it holds "old", after the second the
  // survey 一回目.
  EXPECT_EQ(scratch.read("data/data0.txt.bak"), survey::DefinitionBytes(Lunch("一回目")));
  // Saved again unchanged: the backup still holds the version before.
  survey::SaveDefinition(folder, Lunch("二回目"));
  // Had the unchanged save made a backup as well, 二回目 would stand in both files and 一回目 would be
  // gone.
  EXPECT_EQ(scratch.read("data/data0.txt.bak"), survey::DefinitionBytes(Lunch("一回目")));
  EXPECT_EQ(survey::ReadSurvey(folder), Lunch("二回目"));
  EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "data"),
            (std::vector<std::string>{"data0.txt", "data0.txt.bak"}));
}

TEST(SaveDefinition, ReplacesTheDefinitionTheReaderFinds) {
  ScratchFolder scratch;
  // The reader finds folder and file whatever the case of their letters. On a file system that
  // tells case apart, saving under the fixed lower-case name would leave a second definition
  // beside this one.
  scratch.write("DATA/Data0.TXT", "old\r\n");
  const survey::SurveyFolder folder = FolderAt(scratch.path());
  survey::SaveDefinition(folder, Lunch("昼食"));
  // The definition keeps the spelling it had, while the backup gets the lower-case name.
  EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "DATA"),
            (std::vector<std::string>{"Data0.TXT", "data0.txt.bak"}));
  EXPECT_EQ(survey::ReadSurvey(folder), Lunch("昼食"));
}

TEST(SaveDefinition, RefusedSurveyWritesNothing) {
  ScratchFolder scratch;
  survey::Survey refused = Lunch("題\n名");
  try {
    survey::SaveDefinition(FolderAt(scratch.path()), refused);
    // Reached when nothing was thrown; FAIL returns from the test, so the catch below does not see
    // it.
    FAIL() << "saved";
  } catch (const survey::DefinitionRefusedError& error) {
    EXPECT_EQ(error.refusal().field, survey::DefinitionField::Title);
    EXPECT_EQ(error.message(), Sjis("タイトルに改行や制御文字は使えません"));
  }
  // Not even the data folder was made, so the check has to come before anything touches the disk.
  EXPECT_TRUE(testing_support::SortedEntries(scratch.path()).empty());

  scratch.write("data/data0.txt", "old\r\n");
  EXPECT_THROW(survey::SaveDefinition(FolderAt(scratch.path()), refused), survey::DefinitionRefusedError);
  // With a definition already there, a refused save must not make a backup of it either.
  EXPECT_EQ(testing_support::SortedEntries(scratch.path() / "data"), std::vector<std::string>{"data0.txt"});
  EXPECT_EQ(scratch.read("data/data0.txt"), "old\r\n");
}

TEST(SaveDefinition, LeavesWhatIsNoPlainFolderOrFileAsItIs) {
  {
    SCOPED_TRACE("a file called data");
    ScratchFolder scratch;
    scratch.write("data", "not a folder");
    EXPECT_THROW(survey::SaveDefinition(FolderAt(scratch.path()), Lunch("昼食")), base::FileError);
    EXPECT_EQ(scratch.read("data"), "not a folder");
  }
  {
    SCOPED_TRACE("a data folder link that leads nowhere");
    ScratchFolder scratch;
    // The target is never created, so the link dangles.
    fs::create_directory_symlink(scratch.path() / "elsewhere", scratch.path() / "data");
    EXPECT_THROW(survey::SaveDefinition(FolderAt(scratch.path()), Lunch("昼食")), base::FileError);
    // Making the folder through the link would create it in a place the user did not choose.
    EXPECT_FALSE(fs::exists(scratch.path() / "elsewhere"));
    // Asks about the link itself; exists() would follow it and report false for a dangling one.
    EXPECT_TRUE(fs::is_symlink(scratch.path() / "data"));
  }
  {
    SCOPED_TRACE("a definition that is a link");
    ScratchFolder scratch;
    scratch.write("other.txt", "other\r\n");
    fs::create_directory(scratch.path() / "data");
    fs::create_symlink(scratch.path() / "other.txt", scratch.path() / "data" / "data0.txt");
    EXPECT_THROW(survey::SaveDefinition(FolderAt(scratch.path()), Lunch("昼食")), base::FileError);
    // Together with the next check this rules out both ways to go wrong: writing through the link
    // into other.txt, and replacing the link with a plain file.
    EXPECT_EQ(scratch.read("other.txt"), "other\r\n");
    EXPECT_TRUE(fs::is_symlink(scratch.path() / "data" / "data0.txt"));
    EXPECT_FALSE(fs::exists(scratch.path() / "data" / "data0.txt.bak"));
  }
  {
    SCOPED_TRACE("a data folder reached through a link the user made, as the reader reaches it");
    ScratchFolder scratch;
    fs::create_directory(scratch.path() / "real");
    fs::create_directory_symlink(scratch.path() / "real", scratch.path() / "data");
    // In contrast to the dangling link, a link to an existing folder is accepted, and the
    // definition lands in the folder it leads to.
    survey::SaveDefinition(FolderAt(scratch.path()), Lunch("昼食"));
    EXPECT_EQ(scratch.read("real/data0.txt"), survey::DefinitionBytes(Lunch("昼食")));
  }
}

}  // namespace
