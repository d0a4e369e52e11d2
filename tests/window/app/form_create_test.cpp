// Start-up: the state the window is in after FormCreate, with and without a survey definition.
#include <gtest/gtest.h>

#include "support/form_fixture.h"
#include "support/sjis.h"
#include "window/app/window_texts.h"

using testing_support::FormFixture;
using testing_support::Sjis;

namespace {

TEST(StartUp, AfterASurveyIsLoaded) {
  FormFixture fixture;
  // The definition is a title, a description, an empty line and one [R] question with two choices,
  // so only question 1 exists. That is why panel 1's box is expected visible below and panel 2's
  // is not.
  window::TForm1& form = fixture.start(Sjis("題\r\n説明\r\n\r\n[R]一\r\nはい\r\nいいえ\r\n"));
  EXPECT_TRUE(fixture.dialogs.errors.empty());
  EXPECT_EQ(fixture.state.CurrentQuestion, 1);
  // An ASSERT rather than an EXPECT, because the next line dereferences StartDir and must not run
  // when it is unset.
  ASSERT_TRUE(fixture.state.StartDir);
  EXPECT_EQ(fixture.state.StartDir->start().path(), fixture.folder.path().string());
  for (int n = 1; n <= 10; ++n) {
    for (std::size_t r = 0; r < 5; ++r) {
      EXPECT_FALSE(form.panel(n).count[r]->visible());
      EXPECT_FALSE(form.panel(n).bar[r]->visible());
    }
  }
  EXPECT_TRUE(form.panel(1).box->visible());
  EXPECT_FALSE(form.panel(2).box->visible());
  EXPECT_FALSE(form.Button4->visible());
  EXPECT_FALSE(form.Button5->visible());
  EXPECT_FALSE(form.Button6->visible());
  EXPECT_FALSE(form.GroupBox11->visible());
  EXPECT_FALSE(form.FileListBox1->visible());
  EXPECT_TRUE(form.Button1->visible() && form.Button2->visible() && form.Button3->visible());
  EXPECT_EQ(form.Button3->text(), window::texts::kOverviewCaption);
  // The text is six full-width spaces, so the label looks blank but is not an empty string;
  // comparing it with "" would fail.
  EXPECT_EQ(form.LblSum->text(), Sjis("　　　　　　"));
}

TEST(StartUp, MissingDefinitionShowsOneErrorBoxThenTheWindowAsFarAsItGot) {
  FormFixture fixture;
  window::TForm1& form = fixture.startWithoutDefinition();
  ASSERT_EQ(fixture.dialogs.errors.size(), 1u);
  EXPECT_EQ(fixture.dialogs.errors[0].caption, Sjis("Torivo 3 集計用紙"));
  EXPECT_EQ(fixture.dialogs.errors[0].message, Sjis("ファイルが見つかりません."));

  // With no definition read, the labels and panels still hold placeholder texts instead of a
  // survey's title, questions and choices.
  EXPECT_EQ(form.Label1->text(), "Label1");
  EXPECT_EQ(form.Label2->text(), Sjis("このアンケートの説明"));
  EXPECT_EQ(fixture.state.CurrentQuestion, 1);
  ASSERT_TRUE(fixture.state.StartDir);
  EXPECT_EQ(fixture.state.StartDir->start().path(), fixture.folder.path().string());
  // The reverse of a loaded one-question survey: here panel 1's box is hidden while those of 2 to
  // 10 stay visible.
  EXPECT_FALSE(form.panel(1).box->visible());
  for (int n = 2; n <= 10; ++n) {
    EXPECT_TRUE(form.panel(n).box->visible()) << n;
    EXPECT_TRUE(form.panel(n).answers->visible()) << n;
    for (std::size_t r = 0; r < 5; ++r) EXPECT_FALSE(form.panel(n).count[r]->visible());
  }
  EXPECT_EQ(form.panel(2).question->text(), "Label Quest");
  EXPECT_EQ(form.panel(9).box->text(), "GroupBox1");
  EXPECT_EQ(form.panel(1).choice[0]->text(), "Lbl11");
  EXPECT_EQ(form.panel(1).bar[0]->text(), "123456789012345678901234567890123456789012");
  for (int q = 1; q <= 12; ++q) EXPECT_FALSE(fixture.state.survey.questions[q].defined());
  EXPECT_FALSE(form.GroupBox11->visible());
}

TEST(StartUp, UnreadableDefinitionIsReportedToo) {
  FormFixture fixture;
  // Writing a file named "inside" makes data0.txt a directory. The path then exists but can't be
  // read as a file, so the message expected below is access denied rather than file not found.
  fixture.folder.write("data/data0.txt/inside", "");  // a folder where the file should be
  fixture.startWithoutDefinition();
  ASSERT_EQ(fixture.dialogs.errors.size(), 1u);
  EXPECT_EQ(fixture.dialogs.errors[0].message, Sjis("ファイルへのアクセスが拒否されました."));
}

}  // namespace
