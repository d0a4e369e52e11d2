// A definition saved as UTF-8 converted to Shift_JIS: the same lines in CP932, the file before kept as the
// backup, and nothing written when a character has no Shift_JIS code.
#include "survey/definition_conversion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/errors.h"
#include "base/folder.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"
#include "survey/definition.h"

using testing_support::ScratchFolder;
using testing_support::Sjis;

namespace {

survey::SurveyFolder FolderOf(const ScratchFolder& scratch) {
  return survey::SurveyFolder(std::make_shared<const base::Folder>(scratch.path().string()));
}

// The literals are UTF-8, as an editor saving UTF-8 leaves them.
const std::string kUtf8 = "題\r\n説明～\r\n\r\n[R]質問\nはい\r\nｲｲｴ\r\n";

TEST(DefinitionConversion, RewritesAUtf8DefinitionInShiftJisKeepingTheOldAsBackup) {
  ScratchFolder scratch;
  scratch.write("data/data0.txt", "\xEF\xBB\xBF" + kUtf8);
  EXPECT_TRUE(survey::ConvertDefinitionToCp932(FolderOf(scratch)));
  EXPECT_EQ(scratch.read("data/data0.txt"), Sjis(kUtf8));
  EXPECT_EQ(scratch.read("data/data0.txt.bak"), "\xEF\xBB\xBF" + kUtf8);
  const survey::Survey survey = survey::ReadSurvey(FolderOf(scratch));
  EXPECT_FALSE(survey.savedAsUtf8);
  EXPECT_EQ(survey.description, Sjis("説明～"));
  EXPECT_EQ(survey.questions[1].choices[1], Sjis("ｲｲｴ"));
}

TEST(DefinitionConversion, LeavesShiftJisAndAsciiAsTheyAre) {
  for (const std::string& bytes : {Sjis(kUtf8), std::string("Title\r\n\r\n\r\n[T]Q\r\n")}) {
    ScratchFolder scratch;
    scratch.write("data/data0.txt", bytes);
    EXPECT_FALSE(survey::ConvertDefinitionToCp932(FolderOf(scratch)));
    EXPECT_EQ(scratch.read("data/data0.txt"), bytes);
    EXPECT_FALSE(scratch.exists("data/data0.txt.bak"));
  }
}

TEST(DefinitionConversion, ACharacterShiftJisCannotHoldIsNamedWithItsLineAndNothingIsWritten) {
  ScratchFolder scratch;
  const std::string utf8 = "題\r\n説明\r\n\r\n[T]好きな絵文字 😀 は？\r\n";
  scratch.write("data/data0.txt", utf8);
  try {
    survey::ConvertDefinitionToCp932(FolderOf(scratch));
    FAIL() << "converted";
  } catch (const base::AppError& error) {
    EXPECT_EQ(error.message(), Sjis("4行目の「U+1F600」はShift_JISで表せないため、変換できません"));
  }
  EXPECT_EQ(scratch.read("data/data0.txt"), utf8);
  EXPECT_FALSE(scratch.exists("data/data0.txt.bak"));
}

}  // namespace
