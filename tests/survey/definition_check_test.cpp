// Writing a survey as a definition file: what the format cannot carry is refused, and what is accepted
// reads back as the very survey written.
#include "survey/definition_check.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/question_kind.h"
#include "support/sjis.h"
#include "survey/definition.h"
#include "survey/definition_writer.h"

using survey::DefinitionField;
using survey::RefusalReason;
using testing_support::KindOfLetter;
using testing_support::Sjis;

namespace {

// Surveys are built from readable UTF-8 texts, which SurveyOf turns into CP932 rows, and are
// judged in two ways: by the answer of CheckDefinition, and by ReadBack, which writes a survey's
// bytes and parses them again. Accepted cases must pass both. Refused cases must name the exact
// place, reason and message, and where the table says so must also come back changed, which shows
// that the refusal is needed. The random test then generates surveys that keep the format's rules
// and expects them to be accepted and returned unchanged.
struct Question {
  std::string kind;
  std::string text;                  // readable
  std::vector<std::string> choices;  // readable
};

// Questions fill the rows from 1 upwards in the order given, with no gap between them; row 0 is
// not touched. Tests that need a gap or raw bytes change the survey afterwards.
survey::Survey SurveyOf(const std::string& title, const std::string& description,
                        const std::vector<Question>& questions) {
  survey::Survey s;
  s.title = Sjis(title);
  s.description = Sjis(description);
  int q = 1;
  for (const Question& question : questions) {
    survey::Question& row = s.questions[q++];
    row.kind = KindOfLetter(question.kind);
    row.text = Sjis(question.text);
    // A case with more choices than a row holds makes at() throw, so a mistake in a table shows up
    // instead of writing past the row.
    for (std::size_t c = 0; c < question.choices.size(); ++c) row.choices.at(c) = Sjis(question.choices[c]);
  }
  return s;
}

// Does not call the check first, so that refused surveys can be written and parsed too. No folder
// is involved: a difference comes from the writer or the parser.
survey::Survey ReadBack(const survey::Survey& s) {
  std::string bytes = survey::DefinitionBytes(s);
  return survey::ParseSurvey(bytes);
}

TEST(DefinitionWriter, WritesTheFileLineByLine) {
  const survey::Survey s =
      SurveyOf("昼食", "金曜まで", {{"R", "どれ？", {"A", "B"}}, {"T", "感想", {}}, {"C", "", {}}});
  // The third line is written empty, and an empty line follows each question, also one without
  // choices. A question without wording is its bare tag, as [C] is here.
  EXPECT_EQ(survey::DefinitionBytes(s),
            Sjis("昼食\r\n金曜まで\r\n\r\n[R]どれ？\r\nA\r\nB\r\n\r\n[T]感想\r\n\r\n[C]\r\n\r\n"));
  // Even an empty survey has its three head lines, since questions are read from the fourth line
  // on.
  EXPECT_EQ(survey::DefinitionBytes(survey::Survey{}), "\r\n\r\n\r\n");
}

// The survey with raw bytes as the first question's first choice.
survey::Survey WithChoice(survey::Survey s, std::string bytes) {
  // The bytes skip Sjis and go in as they are. In the case that uses this, 0x81 and the bracket
  // after it form one CP932 character, so the choice does not begin with a tag.
  s.questions[1].choices[0] = std::move(bytes);
  return s;
}

struct AcceptedCase {
  const char* what;
  survey::Survey survey;
};

TEST(DefinitionCheck, AcceptsWhatReadsBackTheSame) {
  survey::Survey trailingEmpty = SurveyOf("t", "d", {{"R", "q", {"a", "b"}}});
  const std::vector<AcceptedCase> cases = {
      {"no questions", SurveyOf("", "", {})},
      {"title and description beginning with tags", SurveyOf("[R]題", "[T]説明", {{"T", "感想", {}}})},
      {"a wording beginning with and holding tags", SurveyOf("t", "d", {{"C", "[R]二つ[C]目]", {"a"}}})},
      {"choices of spaces, a tag further in, a tag in lower case or full width",
       SurveyOf("t", "d", {{"R", "q", {"  ", "x[R]", "[r]小", "［Ｒ］全角", "　"}}})},
      {"a lead byte before a bracket is no tag", WithChoice(SurveyOf("t", "d", {{"R", "q", {}}}), "\x81[R]")},
      {"ten questions", SurveyOf("t", "d", std::vector<Question>(10, {"R", "q", {"1", "2", "3", "4", "5"}}))},
  };
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(survey::CheckDefinition(c.survey), std::nullopt);
    // Acceptance alone would not show that nothing was lost; the whole survey is compared.
    EXPECT_EQ(ReadBack(c.survey), c.survey);
  }
}

struct RefusedCase {
  const char* what;
  survey::Survey survey;
  DefinitionField field;
  // Question and choice count from 1, and 0 means that the place has none: a title is 0, 0 and the
  // wording of question 2 is 2, 0.
  int question;
  int choice;
  RefusalReason reason;
  const char* message;  // readable
  // Written all the same, the file would read back as another survey. A tab or DEL would come back, but no
  // label shows it as a character.
  bool readsBackOther = true;
};

// Leaves the rows before the number undefined. With 2, row 1 is the gap, and the refusal is
// expected to name question 1, the missing one, not question 2.
survey::Survey WithQuestionAt(int number, const char* kind) {
  survey::Survey s = SurveyOf("t", "d", {});
  s.questions[number].kind = KindOfLetter(kind);
  return s;
}

// Each case has one fault, so the expected place is unambiguous. Under the free-text question the
// choices are "", "", "x" and the refusal names choice 3: empty ones do not count as choices
// there.
std::vector<RefusedCase> RefusedCases() {
  std::vector<RefusedCase> cases = {
      {"a line break in the title", SurveyOf("題\r\n名", "d", {}), DefinitionField::Title, 0, 0,
       RefusalReason::ControlCharacter, "タイトルに改行や制御文字は使えません"},
      {"a line feed in the description", SurveyOf("t", "説\n明", {}), DefinitionField::Description, 0, 0,
       RefusalReason::ControlCharacter, "説明に改行や制御文字は使えません"},
      {"Ctrl-Z in a wording", SurveyOf("t", "d", {{"T", "a", {}}, {"R", "\x1a", {"x"}}}), DefinitionField::Wording, 2,
       0, RefusalReason::ControlCharacter, "第2問の質問文に改行や制御文字は使えません"},
      {"a tab in a choice", SurveyOf("t", "d", {{"C", "q", {"a", "b\tc"}}}), DefinitionField::Choice, 1, 2,
       RefusalReason::ControlCharacter, "第1問の選択肢2に改行や制御文字は使えません", false},
      {"DEL in a choice", SurveyOf("t", "d", {{"C", "q", {"\x7f"}}}), DefinitionField::Choice, 1, 1,
       RefusalReason::ControlCharacter, "第1問の選択肢1に改行や制御文字は使えません", false},
      {"an empty choice before another", SurveyOf("t", "d", {{"R", "q", {"a", "", "c"}}}), DefinitionField::Choice, 1,
       2, RefusalReason::EmptyChoice,
       "第1問の選択肢2が空です。空の行で選択肢が終わるため、空の選択肢の後に選択肢は置けません"},
      {"a choice that begins with a tag", SurveyOf("t", "d", {{"R", "q", {"a", "[T]b"}}}), DefinitionField::Choice, 1,
       2, RefusalReason::ChoiceStartsWithTag,
       "第1問の選択肢2が「[T]」で始まっています。この行は次の質問として読まれるため使えません"},
      {"choices under a free-text question", SurveyOf("t", "d", {{"T", "q", {"", "", "x"}}}), DefinitionField::Choice,
       1, 3, RefusalReason::ChoicesOfFreeText, "第1問は自由記述の質問のため、選択肢を置けません"},
      {"a question missing before a later one", WithQuestionAt(2, "R"), DefinitionField::Wording, 1, 0,
       RefusalReason::QuestionGap, "第1問がありません。質問は第1問から続けて置いてください"},
      {"an eleventh question", SurveyOf("t", "d", std::vector<Question>(11, {"T", "q", {}})), DefinitionField::Wording,
       11, 0, RefusalReason::TooManyQuestions, "質問は10問までです"},
  };
  return cases;
}

TEST(DefinitionCheck, RefusesWhatTheFormatCannotCarry) {
  for (const RefusedCase& c : RefusedCases()) {
    SCOPED_TRACE(c.what);
    const std::optional<survey::DefinitionRefusal> refusal = survey::CheckDefinition(c.survey);
    // Ends the test when nothing was refused, since the lines below dereference the optional.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->field, c.field);
    EXPECT_EQ(refusal->question, c.question);
    EXPECT_EQ(refusal->choice, c.choice);
    EXPECT_EQ(refusal->reason, c.reason);
    EXPECT_EQ(refusal->message, Sjis(c.message));
    if (c.readsBackOther) {
      // For example, the choices a, "", c would be written as three lines, but the reader ends the
      // list at the empty one and c is lost.
      EXPECT_NE(ReadBack(c.survey), c.survey);
    }
  }
}

// Texts of every kind of character the definitions hold, brackets and tags among them.
class RandomTexts {
 public:
  explicit RandomTexts(std::uint32_t seed) : random_(seed) {}

  std::string text(int maxPieces) {
    // The second byte of 表 and of ソ in CP932 is 0x5C, the backslash, so code that looks at single
    // bytes would trip over them.
    static const std::vector<std::string> pieces = {
        "a",        "Z",        "0",    " ",        "[",        "]",          "[R]",      "[c]",      "(",
        "%1",       "~",        "\\",   Sjis("あ"), Sjis("ン"), Sjis("漢字"), Sjis("表"), Sjis("ソ"), Sjis("［Ｔ］"),
        Sjis("　"), Sjis("～"), "\xb1", "\xdf",     "\xa1"};  // half-width katakana
    std::string out;
    // 22 is the last index of the 23 pieces and has to change with the list. A draw of 0 pieces
    // gives an empty text.
    for (int n = number(0, maxPieces); n > 0; --n) out += pieces[static_cast<std::size_t>(number(0, 22))];
    return out;
  }
  int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  std::mt19937 random_;
};

survey::Survey RandomSurvey(RandomTexts& random) {
  survey::Survey s;
  s.title = random.text(6);
  s.description = random.text(6);
  const int questions = random.number(1, survey::kQuestions);
  for (int q = 1; q <= questions; ++q) {
    survey::Question& question = s.questions[q];
    // Relies on the numeric values of the three question kinds being 1 to 3.
    question.kind = static_cast<survey::QuestionKind>(random.number(1, 3));
    question.text = random.text(8);
    // Free-text questions keep their choices empty, because choices under them are refused.
    if (question.isFreeText()) continue;
    const int choices = random.number(0, survey::kChoices);
    for (int c = 1; c <= choices; ++c) {
      std::string choice = random.text(5);
      // Keeps the survey acceptable: "" becomes "x" and "[R]Z" becomes "x[R]Z". Testing for [R] is
      // enough because the pieces cannot form [C] or [T]; a new piece with such a tag, or with a
      // single C or T, would need this line extended.
      if (choice.empty() || choice.rfind("[R]", 0) == 0) choice.insert(0, "x");
      question.choices.at(static_cast<std::size_t>(c - 1)) = choice;
    }
  }
  return s;
}

TEST(DefinitionWriter, RandomSurveysReadBackAsWritten) {
  // The fixed seed repeats the same surveys on each run with the same standard library; the
  // distribution's results may differ between libraries.
  RandomTexts random(20270104);
  for (int round = 0; round < 2000; ++round) {
    const survey::Survey s = RandomSurvey(random);
    ASSERT_EQ(survey::CheckDefinition(s), std::nullopt) << "round " << round;
    ASSERT_EQ(ReadBack(s), s) << "round " << round << ":\n" << survey::DefinitionBytes(s);
  }
}

}  // namespace
