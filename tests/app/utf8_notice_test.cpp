// Files saved as UTF-8 rather than Shift_JIS: one information box, after start-up for the survey
// definition, naming the file; what the window shows stays as it is.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/window_texts.h"
#include "support/form_fixture.h"
#include "support/sjis.h"

namespace {

using testing_support::FormFixture;
using testing_support::Sjis;

// The string literals are UTF-8: as they are, they are what an editor saving UTF-8 leaves; Sjis() gives
// the Shift_JIS the program expects.
const std::string kDefinition = "題\r\n説明\r\n\r\n[R]質問\r\nはい\r\nいいえ\r\n\r\n[T]感想\r\n";

TEST(Utf8Notice, ADefinitionSavedAsUtf8IsToldOfAfterStartUp) {
  FormFixture fixture;
  window::TForm1& form = fixture.start(kDefinition);
  EXPECT_TRUE(fixture.dialogs.errors.empty());
  ASSERT_EQ(fixture.dialogs.informations.size(), 1u);
  EXPECT_EQ(fixture.dialogs.informations[0].caption, texts::kAppTitle);
  EXPECT_EQ(fixture.dialogs.informations[0].message,
            Sjis("Shift_JISではないファイルがあります（UTF-8のようです）：data0.txt\r"
                 "このようなファイルは全部で1個あります。\r"
                 "これらのファイルの内容は文字化けして表示されます。"));
  // The survey is laid out as it always is, its bytes as they are.
  EXPECT_EQ(form.Label1->text(), "題");
  EXPECT_EQ(form.panel(1).question->text(), "質問");
  EXPECT_EQ(form.panel(1).choiceOf(2).text(), "いいえ");
  EXPECT_TRUE(form.panel(2).answers->visible());
}

TEST(Utf8Notice, NoBoxAtStartUpForShiftJisAsciiOrNoDefinition) {
  struct Case {
    const char* what;
    std::optional<std::string> definition;
    std::size_t errors;
  };
  const Case kCases[] = {
      {"Shift_JIS", Sjis(kDefinition), 0},
      {"ASCII", "Title\r\nDescription\r\n\r\n[R]Question\r\nYes\r\nNo\r\n", 0},
      {"UTF-8 that is also CP932", "ああ\r\n\r\n\r\n[R]ああ\r\nYes\r\n", 0},
      {"no definition", std::nullopt, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    FormFixture fixture;
    if (c.definition) {
      fixture.start(*c.definition);
    } else {
      fixture.startWithoutDefinition();
    }
    EXPECT_EQ(fixture.dialogs.errors.size(), c.errors);
    EXPECT_TRUE(fixture.dialogs.informations.empty());
  }
}

}  // namespace
