// The editor's round on a folder without a display: a new folder made on saving, a definition read back
// in, a UTF-8 one converted when the teacher agrees, skipped lines told of, the warning where answers
// exist, and unsaved changes asked about on closing.
#include "editor/editing_session.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "support/scripted_dialogs.h"
#include "support/sjis.h"
#include "survey/definition.h"

namespace {

using testing_support::Sjis;

// Runs editing sessions against real files in a scratch folder, with scripted answers in place of
// the teacher's clicks. A test lays out what it needs on disk, opens a session, edits its draft,
// then saves or asks to close. It judges the outcome by the bytes on disk, the draft's changed
// flag and the boxes recorded. Answers must be scripted before the call that asks for them. The
// dialogs belong to the fixture, so recorded boxes add up over a whole test.
struct EditingSessionTest : testing::Test {
  testing_support::ScratchFolder scratch;
  testing_support::ScriptedDialogs dialogs;
  std::string folder(const std::string& name = "survey") const { return (scratch.path() / name).string(); }
};

TEST_F(EditingSessionTest, ANewFolderIsMadeOnSaving) {
  editor::EditingSession session(folder("new/survey"), dialogs);
  session.open();
  EXPECT_EQ(session.draft().questionCount(), 0);
  // A setter returns a refusal or nothing, so EXPECT_FALSE means the text was accepted.
  EXPECT_FALSE(session.draft().setTitle("給食"));
  ASSERT_TRUE(session.draft().addQuestion());
  EXPECT_FALSE(session.draft().setWording(1, "おいしい？"));
  EXPECT_FALSE(session.draft().setChoice(1, 1, "はい"));
  ASSERT_TRUE(session.save());
  EXPECT_TRUE(dialogs.confirmations.empty());
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_EQ(dialogs.done.size(), 1u);
  EXPECT_FALSE(session.draft().changed());
  EXPECT_EQ(scratch.read("new/survey/data/data0.txt"), Sjis("給食\r\n\r\n\r\n[R]おいしい？\r\nはい\r\n\r\n"));
}

TEST_F(EditingSessionTest, OpensTheDefinitionThereAndTellsOfSkippedLines) {
  scratch.write("survey/data/data0.txt", Sjis("題\n説明\n\n[R]どれ\nA\nB\n\nはぐれた行\n[t]小文字\n"));
  editor::EditingSession session(folder(), dialogs);
  session.open();
  ASSERT_EQ(session.draft().questionCount(), 1);
  EXPECT_EQ(session.draft().choiceCount(1), 2);
  ASSERT_EQ(dialogs.informations.size(), 1u);
  const std::string notice = testing_support::Utf8FromSjis(dialogs.informations[0].message);
  EXPECT_NE(notice.find("8行目"), std::string::npos) << notice;
  EXPECT_NE(notice.find("9行目"), std::string::npos) << notice;
  EXPECT_FALSE(session.draft().changed());
}

// Either way the teacher edits the survey's characters; a yes rewrites the file at once, the one before kept.
TEST_F(EditingSessionTest, AUtf8DefinitionIsReadAsItsCharactersAndConvertedWhenAgreed) {
  for (const bool agree : {false, true}) {
    const std::string utf8 = "給食\n説明\n\n[T]ひとこと\n";
    // Written anew in each pass, so both answers start from the same UTF-8 bytes.
    scratch.write("survey/data/data0.txt", utf8);
    dialogs.answers = {agree};
    editor::EditingSession session(folder(), dialogs);
    session.open();
    EXPECT_EQ(session.draft().survey().title, Sjis("給食"));
    EXPECT_EQ(scratch.read("survey/data/data0.txt"), agree ? Sjis(utf8) : utf8);
  }
  ASSERT_EQ(dialogs.confirmations.size(), 2u);
  EXPECT_NE(testing_support::Utf8FromSjis(dialogs.confirmations[0]).find("Shift_JISに変換して保存しますか？"),
            std::string::npos);
}

TEST_F(EditingSessionTest, WarnsBeforeSavingOverAnswers) {
  scratch.write("survey/data/data0.txt", Sjis("題\n\n\n[T]感想\n"));
  scratch.write("survey/data/PC1.ans", "x");
  editor::EditingSession session(folder(), dialogs);
  session.open();
  ASSERT_TRUE(session.draft().addQuestion());
  dialogs.answers = {false};
  EXPECT_FALSE(session.save());
  // This one question came from save(); opening a Shift_JIS definition asked nothing.
  EXPECT_EQ(dialogs.confirmations.size(), 1u);
  EXPECT_EQ(scratch.read("survey/data/data0.txt"), Sjis("題\n\n\n[T]感想\n"));
  EXPECT_TRUE(session.draft().changed());
  dialogs.answers = {true};
  EXPECT_TRUE(session.save());
  EXPECT_EQ(survey::ReadSurvey(survey::OpenStartFolder(folder())).questions[2].kind, survey::QuestionKind::OneChoice);
}

// A plain file stands where the parent folder would have to be, so no folder can be created below
// it.
TEST_F(EditingSessionTest, AFolderThatCannotBeMadeIsToldAndNothingIsSaved) {
  scratch.write("file", "not a folder");
  editor::EditingSession session(folder("file/survey"), dialogs);
  session.open();
  ASSERT_TRUE(session.draft().addQuestion());
  EXPECT_FALSE(session.save());
  EXPECT_EQ(dialogs.errors.size(), 1u);
  EXPECT_TRUE(session.draft().changed());
}

// Save, discard, or go on editing: the last is also Esc.
TEST_F(EditingSessionTest, UnsavedChangesAreAskedAboutOnClosing) {
  editor::EditingSession session(folder(), dialogs);
  session.open();
  EXPECT_TRUE(session.mayClose());  // nothing changed: nothing asked
  EXPECT_TRUE(dialogs.questions.empty());
  ASSERT_TRUE(session.draft().addQuestion());
  // The answers are used in order: 2 goes on editing, so closing is refused; 1 discards, so
  // closing is allowed with nothing written.
  dialogs.choices = {2, 1};
  EXPECT_FALSE(session.mayClose());
  EXPECT_TRUE(session.mayClose());
  EXPECT_FALSE(scratch.exists("survey"));
  // Discarding does not reset the draft, so the same session asks a third time, and 0 saves before
  // closing.
  dialogs.choices = {0};
  EXPECT_TRUE(session.mayClose());
  EXPECT_TRUE(scratch.exists("survey/data/data0.txt"));
  EXPECT_EQ(dialogs.questions.size(), 3u);
}

}  // namespace
