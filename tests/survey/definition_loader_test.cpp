// The survey definition loader over a table of definition files, checked on the real window's controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "support/question_kind.h"
#include "support/sjis.h"
#include "survey/definition.h"

using testing_support::FormFixture;
using testing_support::Sjis;

namespace {

// Definition files are loaded through the window's start, and the result is compared in two
// places: the survey rows in the state and the controls that show them. A case gives the file as
// readable text next to the title, description and questions expected from it; Lines and With
// assemble the text, ToFileBytes makes CP932 of it and a new FormFixture loads it. Expected
// questions are matched to rows and panels by their order, so a line wrongly taken for a question
// shifts those after it.
struct Question {
  std::string kind;
  std::string text;                  // readable
  std::vector<std::string> choices;  // readable
};

struct DefinitionCase {
  const char* what;
  std::string file;  // readable UTF-8, converted to CP932 byte by byte outside the control bytes
  std::string title;
  std::string description;
  std::vector<Question> questions;
};

// Joins readable lines with the given line end.
std::string Lines(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
  std::string out;
  // The last line gets an end too; the case without a final end therefore spells out its text
  // itself.
  for (const auto& line : lines) out += line + end;
  return out;
}

// Questions are looked for after these three lines. The third must be there, but its text is
// expected nowhere in the result.
const std::vector<std::string> kHead = {"タイトル", "説明", "三行目"};

std::vector<std::string> With(std::vector<std::string> tail) {
  std::vector<std::string> all = kHead;
  all.insert(all.end(), tail.begin(), tail.end());
  return all;
}

const Question kLunch{"R", "昼食は？", {"A定食", "B定食"}};

// Lines that are no question lines use up no number: after "[r]", " [R]" and "x[R]" the line [T]本物
// is expected as question 1. Skipped lines raise no error either, as the test expects no error box
// for any case.
std::vector<DefinitionCase> Cases() {
  std::vector<DefinitionCase> cases = {
      {"CRLF endings", Lines(With({"[R]昼食は？", "A定食", "B定食"})), "タイトル", "説明", {kLunch}},
      {"LF endings", Lines(With({"[R]昼食は？", "A定食", "B定食"}), "\n"), "タイトル", "説明", {kLunch}},
      {"mixed endings, no final end",
       "タイトル\n説明\r\n三行目\n[R]昼食は？\r\nA定食\nB定食",
       "タイトル",
       "説明",
       {kLunch}},
      {"lone CR disappears from the text",
       Lines(With({"[R]昼\r食は？", "A定食", "B定食"})),
       "タイトル",
       "説明",
       {kLunch}},
      {"Ctrl-Z at a line start ends the definition",
       Lines(With({"[R]昼食は？", "A定食", "B定食", "\x1a[T]後", "[T]後"})),
       "タイトル",
       "説明",
       {kLunch}},
      {"tags in lower case, after a space or further in are no question lines",
       Lines(With({"[r]小文字", " [R]空白", "x[R]途中", "[T]本物"})),
       "タイトル",
       "説明",
       {{"T", "本物", {}}}},
      {"a second tag stays in the text", Lines(With({"[C]二つ[C]目"})), "タイトル", "説明", {{"C", "二つ[C]目", {}}}},
      {"[T] alone gives an empty text", Lines(With({"[T]"})), "タイトル", "説明", {{"T", "", {}}}},
      {"six choices: five taken, the sixth skipped, then the next question",
       Lines(With({"[C]何を？", "1", "2", "3", "4", "5", "6", "[T]感想"})),
       "タイトル",
       "説明",
       {{"C", "何を？", {"1", "2", "3", "4", "5"}}, {"T", "感想", {}}}},
      {"an empty line ends the list; choice-like lines after it are skipped",
       Lines(With({"[R]昼食は？", "A定食", "B定食", "", "C定食", "[T]感想"})),
       "タイトル",
       "説明",
       {kLunch, {"T", "感想", {}}}},
      {"a choice of spaces is a choice",
       Lines(With({"[R]空白", "  ", "x"})),
       "タイトル",
       "説明",
       {{"R", "空白", {"  ", "x"}}}},
      {"lines after a [T] line are skipped",
       Lines(With({"[T]感想", "選択肢のような行", "[R]次"})),
       "タイトル",
       "説明",
       {{"T", "感想", {}}, {"R", "次", {}}}},
      {"a choice question without choices",
       Lines(With({"[R]なし", "[C]次", "a"})),
       "タイトル",
       "説明",
       {{"R", "なし", {}}, {"C", "次", {"a"}}}},
      {"tags on lines 1 to 3", Lines({"[R]題", "[C]説", "[T]三"}), "[R]題", "[C]説", {}},
      {"fewer than four lines", Lines({"題だけ"}), "題だけ", "", {}},
      {"empty file", "", "", "", {}},
  };

  // The file gets eleven questions and the expectation ten, so row 11 must stay undefined rather
  // than receive 問11.
  std::vector<std::string> eleven;
  std::vector<Question> ten;
  for (int q = 1; q <= 11; ++q) {
    eleven.push_back("[T]問" + std::to_string(q));
    if (q <= 10) ten.push_back({"T", "問" + std::to_string(q), {}});
  }
  cases.push_back({"eleven questions: the first ten", Lines(With(eleven)), "タイトル", "説明", ten});
  return cases;
}

// Converts readable text to CP932 while keeping control bytes (CR, LF, Ctrl-Z) as they are.
std::string ToFileBytes(const std::string& readable) { return readable.empty() ? std::string() : Sjis(readable); }

TEST(DefinitionLoader, TableOfDefinitionFiles) {
  for (const DefinitionCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    // A new window for each case, so that no row or label from the case before can hide a missing
    // one.
    FormFixture fixture;
    window::TForm1& form = fixture.start(ToFileBytes(c.file));
    EXPECT_TRUE(fixture.dialogs.errors.empty());
    EXPECT_EQ(form.Label1->text(), Sjis(c.title));
    EXPECT_EQ(form.Label2->text(), Sjis(c.description));

    // Runs two rows past the ten panels to catch a loader that stores more questions than it may.
    for (int q = 1; q <= 12; ++q) {
      const survey::Question& row = fixture.state.survey.questions[q];
      const bool defined = static_cast<std::size_t>(q) <= c.questions.size();
      if (q <= 10) {
        EXPECT_EQ(form.panel(q).box->visible(), defined) << "panel " << q;
      }
      if (!defined) {
        EXPECT_TRUE(!row.defined() && row.text.empty()) << "row " << q;
        // There is no expected question to compare with, and the index below would run past the
        // list.
        continue;
      }
      const Question& expected = c.questions[static_cast<std::size_t>(q - 1)];
      EXPECT_EQ(row.kind, testing_support::KindOfLetter(expected.kind)) << "row " << q;
      EXPECT_EQ(row.text, Sjis(expected.text)) << "row " << q;
      const window::QuestionPanel& panel = form.panel(q);
      // A panel shows its wording either in a label of its own or, without one, as the caption of
      // its box.
      const base::Bytes& shown = panel.question != nullptr ? panel.question->text() : panel.box->text();
      EXPECT_EQ(shown, Sjis(expected.text)) << "panel " << q;
      EXPECT_EQ(panel.answers->visible(), expected.kind == "T") << "panel " << q;
      for (std::size_t j = 0; j < 5; ++j) {
        // Choices the case does not list are expected empty, so a sixth choice or a line after the
        // list's end cannot slip in unnoticed.
        const std::string choice = j < expected.choices.size() ? Sjis(expected.choices[j]) : std::string();
        EXPECT_EQ(row.choices[j], choice) << "row " << q << " choice " << j + 1;
        if (expected.kind != "T") {
          EXPECT_EQ(panel.choice[j]->text(), choice) << "panel " << q << " choice " << j + 1;
        }
        // Loading a definition counts nothing yet, so figures and bars stay blank.
        EXPECT_EQ(panel.count[j]->text(), "");
        EXPECT_EQ(panel.bar[j]->text(), "");
      }
    }
  }
}

TEST(DefinitionLoader, GrowsWithTheFileBeyondAHundredLines) {
  std::vector<std::string> lines = kHead;
  for (int i = 0; i < 150; ++i) lines.push_back("ただの行");
  lines.push_back("[R]最後の質問");
  lines.push_back("はい");
  FormFixture fixture;
  fixture.start(Sjis(Lines(lines)));
  EXPECT_EQ(fixture.state.survey.questions[1].text, Sjis("最後の質問"));
  EXPECT_EQ(fixture.state.survey.questions[1].choices[0], Sjis("はい"));
}

}  // namespace
