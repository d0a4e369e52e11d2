// Files saved as UTF-8 rather than Shift_JIS: one information box, after start-up for the survey
// definition and after a tally for the answer files, naming the first and telling how many; what the
// window shows and the results file stay byte for byte as they are.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/form_fixture.h"
#include "support/sjis.h"
#include "tally/results_file.h"
#include "toolkit/controls.h"
#include "window/app/window_texts.h"

namespace {

using testing_support::FormFixture;
using testing_support::ScriptedDialogs;
using testing_support::Sjis;

// The string literals are UTF-8: as they are, they are what an editor saving UTF-8 leaves; Sjis() gives
// the Shift_JIS the program expects.
const std::string kDefinition = "題\r\n説明\r\n\r\n[R]質問\r\nはい\r\nいいえ\r\n\r\n[T]感想\r\n";

TEST(Utf8Notice, ADefinitionSavedAsUtf8IsToldOfAfterStartUp) {
  FormFixture fixture;
  window::TForm1& form = fixture.start(kDefinition);
  EXPECT_TRUE(fixture.dialogs.errors.empty());
  EXPECT_TRUE(fixture.dialogs.informations.empty());
  // The box offers to convert the file (definition_notices_test.cpp); answered No, nothing else changes.
  ASSERT_EQ(fixture.dialogs.confirmations.size(), 1u);
  EXPECT_EQ(fixture.dialogs.confirmations[0], Sjis("Shift_JISではないファイルがあります（UTF-8のようです）：data0.txt\r"
                                                   "このようなファイルは全部で1個あります。\r"
                                                   "これらのファイルの内容は文字化けして表示されます。\r"
                                                   "Shift_JISに変換して保存しますか？"));
  EXPECT_EQ(fixture.folder.read("data/data0.txt"), kDefinition);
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
    EXPECT_TRUE(fixture.dialogs.confirmations.empty());
  }
}

using AnswerFiles = std::vector<std::pair<std::string, std::string>>;  // name, bytes

// Everything a tally leaves: every control as it shows (text, visibility, width, items, hint, name), the
// results file and the boxes.
struct TallyOutcome {
  std::string window;
  std::string results;
  std::vector<ScriptedDialogs::Shown> errors;
  std::vector<ScriptedDialogs::Shown> informations;
};

TallyOutcome Tally(const AnswerFiles& files) {
  FormFixture fixture;
  window::TForm1& form = fixture.start(Sjis(kDefinition));
  for (const auto& [name, bytes] : files) fixture.folder.write("data/" + name, bytes);
  form.Button1->click();
  TallyOutcome outcome;
  toolkit::ForEachControl(form, [&outcome](toolkit::Control& control) {
    outcome.window += control.name() + (control.visible() ? " shown " : " hidden ") +
                      std::to_string(control.bounds().width) + " " + control.text() + " | " + control.hint() + " | " +
                      control.accessibleName() + "\n";
    if (const auto* list = dynamic_cast<const toolkit::ListBox*>(&control)) {
      for (const std::string& item : list->items()) outcome.window += "  " + item + "\n";
    }
  });
  if (fixture.folder.exists(std::string(tally::kResultsFileName))) {
    outcome.results = fixture.folder.read(std::string(tally::kResultsFileName));
  }
  outcome.errors = fixture.dialogs.errors;
  outcome.informations = fixture.dialogs.informations;
  return outcome;
}

// Three answer files in Shift_JIS or ASCII, two in UTF-8 (the first with a name that is not ASCII either);
// `end` follows each UTF-8 file.
AnswerFiles MixedAnswerFiles(const std::string& end) {
  return {
      {"1.ans", Sjis("PC01\r\n山田 太郎\r\n[Q1R]\r\n1\r\n0\r\n[Q2T]\r\nおいしい\r\n[END]\r\n")},
      {"2-佐藤.ans", "PC02\r\n佐藤 花子\r\n[Q1R]\r\n0\r\n1\r\n[Q2T]\r\nまあまあ\r\n[END]\r\n" + end},
      {"3.ans", "PC03\r\nN3\r\n[Q1R]\r\n1\r\n0\r\n[Q2T]\r\nOK\r\n[END]\r\n"},
      {"4.ans", "PC04\r\n鈴木 一郎\r\n[Q1R]\r\n1\r\n0\r\n[Q2T]\r\nふつう\r\n[END]\r\n" + end},
      {"5.ans", Sjis("PC05\r\n伊藤 真\r\n[Q1R]\r\n0\r\n1\r\n[Q2T]\r\n\r\n[END]\r\n")},
  };
}

TEST(Utf8Notice, AnswerFilesSavedAsUtf8AreToldOfInOneBoxAfterTheTallyThatChangesNothingElse) {
  const TallyOutcome noticed = Tally(MixedAnswerFiles(""));
  EXPECT_TRUE(noticed.errors.empty());
  ASSERT_EQ(noticed.informations.size(), 1u);
  EXPECT_EQ(noticed.informations[0].caption, window::texts::kAppTitle);
  EXPECT_EQ(noticed.informations[0].message, Sjis("Shift_JISではないファイルがあります（UTF-8のようです）：2-佐藤.ans\r"
                                                  "このようなファイルは全部で2個あります。\r"
                                                  "これらのファイルの内容は文字化けして表示されます。"));

  // The same run without the box: each UTF-8 file ends in an end-of-file mark followed by a byte that is
  // neither UTF-8 nor Shift_JIS, which the tally never reads.
  const TallyOutcome twin = Tally(MixedAnswerFiles("\x1a\xff"));
  EXPECT_TRUE(twin.informations.empty());
  EXPECT_EQ(noticed.window, twin.window);
  EXPECT_EQ(noticed.results, twin.results);
  // Both keep the UTF-8 bytes as they are.
  EXPECT_NE(noticed.results.find("PC04,鈴木 一郎,1,0,ふつう,\r\n"), std::string::npos) << noticed.results;
  EXPECT_NE(noticed.window.find("  まあまあ\n"), std::string::npos);
}

TEST(Utf8Notice, NoBoxAfterATallyOfShiftJisAndAsciiOrOneStoppedByAnError) {
  struct Case {
    const char* what;
    AnswerFiles files;
    std::size_t errors;
  };
  const Case kCases[] = {
      {"Shift_JIS and ASCII",
       {{"1.ans", Sjis("PC01\r\n山田 太郎\r\n[Q1R]\r\n1\r\n[Q2T]\r\nｱﾝｹｰﾄ\r\n")},
        {"2.ans", "PC02\r\nN2\r\n[Q1R]\r\n1\r\n"}},
       0},
      {"UTF-8, then a bad value",
       {{"1.ans", "PC01\r\n鈴木 一郎\r\n[Q1R]\r\n1\r\n"}, {"2.ans", "PC02\r\nN2\r\n[Q1R]\r\nx\r\n"}},
       1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const TallyOutcome outcome = Tally(c.files);
    EXPECT_EQ(outcome.errors.size(), c.errors);
    EXPECT_TRUE(outcome.informations.empty());
  }
}

}  // namespace
