// What start-up tells of the definition it read, after the window is created: the offer to convert a
// definition saved as UTF-8 (Yes converts it and lays the survey out anew, No leaves all as it was), and
// the lines its reading skipped. A definition with neither gets no box at all.
#include <gtest/gtest.h>

#include <string>

#include "support/form_fixture.h"
#include "support/sjis.h"
#include "window/app/window_texts.h"

namespace {

using testing_support::FormFixture;
using testing_support::Sjis;

// UTF-8, as an editor saving UTF-8 leaves it.
const std::string kUtf8 = "題\r\n説明\r\n\r\n[R]質問\r\nはい\r\nいいえ\r\n\r\n[T]感想\r\n";

TEST(DefinitionNotices, SkippedLinesAreListedAfterStartUp) {
  FormFixture fixture;
  window::TForm1& form = fixture.start(Sjis("題\r\n説明\r\n\r\n[R]質問\r\nはい\r\n\r\n［Ｔ］感想\r\n[r]次\r\n"));
  EXPECT_TRUE(fixture.dialogs.errors.empty());
  EXPECT_TRUE(fixture.dialogs.confirmations.empty());
  ASSERT_EQ(fixture.dialogs.informations.size(), 1u);
  EXPECT_EQ(fixture.dialogs.informations[0].caption, window::texts::kAppTitle);
  EXPECT_EQ(
      fixture.dialogs.informations[0].message,
      Sjis("アンケートの定義ファイル（data0.txt）に、読まれない行があります。\r"
           "7行目：「［Ｔ］感想」は質問になりません。質問の行は半角大文字の [R] [C] [T] で行の先頭から書きます。\r"
           "8行目：「[r]次」は質問になりません。質問の行は半角大文字の [R] [C] [T] で行の先頭から書きます。"));
  // The window is laid out as the definition reads.
  EXPECT_TRUE(form.panel(1).box->visible());
  EXPECT_FALSE(form.panel(2).box->visible());
}

TEST(DefinitionNotices, ManySkippedLinesAreCountedBeyondTheListed) {
  std::string definition = "題\r\n説明\r\n\r\n[T]感想\r\n";
  for (int n = 0; n < 25; ++n) definition += "x\r\n";
  FormFixture fixture;
  fixture.start(definition);
  ASSERT_EQ(fixture.dialogs.informations.size(), 1u);
  const std::string& message = fixture.dialogs.informations[0].message;
  EXPECT_NE(message.find(Sjis("24行目：「x」")), std::string::npos);
  EXPECT_EQ(message.find(Sjis("25行目")), std::string::npos);
  EXPECT_EQ(message.substr(message.rfind('\r') + 1), Sjis("ほかにも5行、読まれない行があります。"));
}

TEST(DefinitionNotices, Utf8DefinitionConvertedOnYesOpensUngarbled) {
  FormFixture fixture;
  fixture.dialogs.answers = {true};
  window::TForm1& form = fixture.start(kUtf8 + "\r\n［Ｃ］次\r\n");
  EXPECT_TRUE(fixture.dialogs.errors.empty());
  ASSERT_EQ(fixture.dialogs.confirmations.size(), 1u);
  EXPECT_EQ(fixture.folder.read("data/data0.txt"), Sjis(kUtf8 + "\r\n［Ｃ］次\r\n"));
  EXPECT_EQ(fixture.folder.read("data/data0.txt.bak"), kUtf8 + "\r\n［Ｃ］次\r\n");
  EXPECT_EQ(form.Label1->text(), Sjis("題"));
  EXPECT_EQ(form.panel(1).question->text(), Sjis("質問"));
  EXPECT_EQ(form.panel(1).choiceOf(2).text(), Sjis("いいえ"));
  EXPECT_TRUE(form.panel(2).answers->visible());
  EXPECT_EQ(fixture.state.survey.questions[2].kind, survey::QuestionKind::FreeText);
  // The skipped lines of the converted file follow, in Shift_JIS.
  ASSERT_EQ(fixture.dialogs.informations.size(), 1u);
  EXPECT_NE(fixture.dialogs.informations[0].message.find(Sjis("10行目：「［Ｃ］次」")), std::string::npos);
}

TEST(DefinitionNotices, Utf8DefinitionLeftAsItIsOnNo) {
  FormFixture fixture;
  fixture.dialogs.answers = {false};
  window::TForm1& form = fixture.start(kUtf8);
  EXPECT_EQ(fixture.dialogs.confirmations.size(), 1u);
  EXPECT_EQ(fixture.folder.read("data/data0.txt"), kUtf8);
  EXPECT_FALSE(fixture.folder.exists("data/data0.txt.bak"));
  EXPECT_EQ(form.Label1->text(), "題");
  EXPECT_TRUE(fixture.dialogs.errors.empty());
  EXPECT_TRUE(fixture.dialogs.informations.empty());
}

TEST(DefinitionNotices, ACharacterShiftJisCannotHoldStopsTheConversion) {
  FormFixture fixture;
  fixture.dialogs.answers = {true};
  const std::string definition = "題\r\n説明\r\n\r\n[T]好きな絵文字 😀 は？\r\n";
  window::TForm1& form = fixture.start(definition);
  ASSERT_EQ(fixture.dialogs.errors.size(), 1u);
  EXPECT_EQ(fixture.dialogs.errors[0].caption, window::texts::kAppTitle);
  EXPECT_EQ(fixture.dialogs.errors[0].message, Sjis("4行目の「U+1F600」はShift_JISで表せないため、変換できません."));
  EXPECT_EQ(fixture.folder.read("data/data0.txt"), definition);
  EXPECT_FALSE(fixture.folder.exists("data/data0.txt.bak"));
  EXPECT_EQ(form.Label1->text(), "題");  // as read, as before the offer
  EXPECT_TRUE(form.panel(1).answers->visible());
}

}  // namespace
