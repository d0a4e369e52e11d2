// Names for assistive technology where the screen is unusual: a window whose definition is missing, a row
// counted beyond the question's choices, a row counted to zero. The window sets them on its controls when a
// command ends.
#include "window/app/accessible_names.h"

#include <gtest/gtest.h>

#include <string>

#include "support/form_fixture.h"
#include "support/sjis.h"

namespace {

using testing_support::FormFixture;
using testing_support::Sjis;
using testing_support::Utf8FromSjis;

// Whether the control is offered, and its readable name.
std::string Told(const toolkit::Control& control) {
  if (!control.offered()) return "(not offered)";
  return Utf8FromSjis(control.accessibleName());
}

TEST(AccessibleNames, WindowWithoutADefinitionTellsWhatItShows) {
  FormFixture fx;
  const window::TForm1& form = fx.startWithoutDefinition();
  ASSERT_EQ(fx.dialogs.errors.size(), 1u);
  EXPECT_EQ(Told(*form.Label1), "Label1");
  EXPECT_EQ(Told(*form.Label2), "このアンケートの説明");
  EXPECT_EQ(Told(*form.panel(1).box), "(not offered)");  // hidden
  EXPECT_EQ(Told(*form.panel(2).box), "Label Quest");
  EXPECT_EQ(Told(*form.panel(2).answers), "Label Quest");
  EXPECT_EQ(Told(form.panel(2).choiceOf(1)), "(not offered)");  // beneath the visible list
  EXPECT_EQ(Told(*form.Button4), "(not offered)");
  EXPECT_EQ(Told(*form.Button1), "アンケート集計");
}

TEST(AccessibleNames, RowsCountedBeyondTheChoicesAndRowsCountedToZero) {
  FormFixture fx;
  const window::TForm1& form = fx.start(Sjis("題\n説明\n\n[R]朝ごはんは？\nはい\nいいえ\nときどき\n\n"));
  fx.folder.write("data/a.ans", Sjis("PC\n名前\n[Q1R]\n1\n0\n0\n0\n2\n[END]\n"));
  form.Button1->click();
  const window::QuestionPanel& panel = form.panel(1);
  EXPECT_EQ(Told(panel.choiceOf(1)), "はい 1人");
  EXPECT_EQ(Told(panel.choiceOf(2)), "いいえ");  // counted to zero: count and bar hidden
  EXPECT_EQ(Told(panel.countOf(2)), "(not offered)");
  EXPECT_EQ(Told(panel.barOf(2)), "(not offered)");
  // No choice text: the row is still told once, by its choice label.
  EXPECT_EQ(Told(panel.choiceOf(5)), "2人");
  EXPECT_EQ(Told(panel.countOf(5)), "(not offered)");
  EXPECT_EQ(Told(panel.barOf(5)), "(not offered)");
  EXPECT_EQ(Told(*form.LblSum), "1人のデータを集計しました");
}

}  // namespace
