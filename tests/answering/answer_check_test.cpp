// What an answer file cannot carry is refused, field by field and reason by reason, with a sentence that
// names the field and the character; everything else, however odd, is written as typed.
#include "answering/answer_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "answering/answer_file_bytes.h"
#include "answering/answer_file_writer.h"
#include "answering/answer_refusal.h"
#include "support/document_of_values.h"
#include "support/sjis.h"

namespace {

using answering::AnswerField;
using answering::AnswerRefusal;
using answering::Answers;
using answering::RefusalReason;
using survey::QuestionKind;

// Question 1 picks one of three, 2 several of three, 3 is free text; 4 to 10 are not asked.
survey::Survey SmallSurvey() {
  // The three questions have three, three and no choices, which the cases below rely on when they
  // pick a fourth or fifth.
  return testing_support::SurveyOf({"調査",
                                    "",
                                    {{QuestionKind::OneChoice, "好きな色", {"赤", "青", "緑"}},
                                     {QuestionKind::SeveralChoices, "好きな果物", {"りんご", "みかん", "ぶどう"}},
                                     {QuestionKind::FreeText, "ひとこと"}}});
}

// Answers that fit SmallSurvey in every field. The tests change one or two things in a fresh copy,
// so a refusal can come from nothing but that change.
Answers Plain() {
  Answers answers;
  answers.computer = "PC01";
  answers.name = "山田";
  answers.question(1).pick(2) = true;
  answers.question(2).pick(1) = true;
  answers.question(3).text = "たのしい";
  return answers;
}

enum class Where { kComputer, kName, kFreeText };

// Puts the text into one field and leaves the others as they were; the free text is question 3,
// the one of that kind in SmallSurvey.
void Put(Answers& answers, Where where, const std::string& text) {
  switch (where) {
    case Where::kComputer:
      answers.computer = text;
      break;
    case Where::kName:
      answers.name = text;
      break;
    case Where::kFreeText:
      answers.question(3).text = text;
      break;
  }
}

// Builds the refusal expected for a field. The last three arguments keep their zeros for a reason
// that points at no character, such as kSectionStart.
AnswerRefusal At(Where where, RefusalReason reason, char32_t character = 0, std::size_t at = 0,
                 std::size_t position = 0) {
  AnswerRefusal refusal;
  refusal.field = where == Where::kComputer ? AnswerField::kComputer
                  : where == Where::kName   ? AnswerField::kName
                                            : AnswerField::kQuestion;
  // The computer's name and the respondent's name belong to no question and carry 0.
  refusal.question = where == Where::kFreeText ? 3 : 0;
  refusal.reason = reason;
  refusal.character = character;
  // A byte offset from 0, whereas the position below counts characters from 1. In "あ😀い" the emoji
  // has offset 3, after the three bytes of あ, and position 2.
  refusal.at = at;
  refusal.position = position;
  return refusal;
}

struct TextCase {
  const char* what;
  std::string text;
  // The refusal, with its field filled in by the case's field; none: written as typed.
  std::optional<AnswerRefusal> refusal;
};

// The computer field is a placeholder here: EveryReasonInEveryField swaps in the field under test
// and keeps the rest.
AnswerRefusal Reason(RefusalReason reason, char32_t character = 0, std::size_t at = 0, std::size_t position = 0) {
  return At(Where::kComputer, reason, character, at, position);
}

const std::vector<TextCase>& TextCases() {
  // Built once and shared by the tests. A byte that is no UTF-8 is expected as U+FFFD, and of two
  // faults the earlier character is reported whatever its reason. The text with a NUL is given its
  // length, as a plain literal would end at the NUL. Cases with std::nullopt must pass unchanged,
  // among them near misses of the section tag such as "[q1]" or a "[Q" that is not at the start.
  static const std::vector<TextCase> cases = {
      {"an emoji", "あ😀い", Reason(RefusalReason::kNotCp932, 0x1F600, 3, 2)},
      {"a character of no Japanese code page", "abcé", Reason(RefusalReason::kNotCp932, 0xE9, 3, 4)},
      {"a zero-width space", "x\u200By", Reason(RefusalReason::kNotCp932, 0x200B, 1, 2)},
      {"a byte that is no UTF-8", "ab\xff", Reason(RefusalReason::kNotCp932, 0xFFFD, 2, 3)},
      {"a line feed", "上\n下", Reason(RefusalReason::kControl, U'\n', 3, 2)},
      {"a carriage return", "a\rb", Reason(RefusalReason::kControl, U'\r', 1, 2)},
      {"a tab", "\tx", Reason(RefusalReason::kControl, U'\t', 0, 1)},
      {"Ctrl-Z, which ends a file", "ｱ\x1a", Reason(RefusalReason::kControl, 0x1A, 3, 2)},
      {"a NUL", std::string("a\0b", 3), Reason(RefusalReason::kControl, 0, 1, 2)},
      {"DEL", "a\x7f", Reason(RefusalReason::kControl, 0x7F, 1, 2)},
      {"a next-line control", "a\u0085", Reason(RefusalReason::kControl, 0x85, 1, 2)},
      {"a line separator", "行\u2028", Reason(RefusalReason::kControl, 0x2028, 3, 2)},
      {"a paragraph separator", "\u2029", Reason(RefusalReason::kControl, 0x2029, 0, 1)},
      {"the first of two faults", "a\n😀", Reason(RefusalReason::kControl, U'\n', 1, 2)},
      {"a control character after one CP932 lacks", "😀\n", Reason(RefusalReason::kNotCp932, 0x1F600, 0, 1)},
      {"empty", "", std::nullopt},
      {"spaces around", "  山田　", std::nullopt},
      {"kanji, kana, half-width katakana, brackets", "漢字かなｶﾅ[R]{}ソ表ー～", std::nullopt},
      {"the wave dash Linux input types", "〜", std::nullopt},
      {"[END]", "[END]", std::nullopt},
      {"[Q inside", "x[Q1R]", std::nullopt},
      {"[Q after a space", " [Q", std::nullopt},
      {"[q in lower case", "[q1]", std::nullopt},
      {"full-width ［Ｑ", "［Ｑ", std::nullopt},
  };
  return cases;
}

struct FieldCase {
  Where where;
  const char* name;
};

class RefusedText : public ::testing::TestWithParam<FieldCase> {};

// Runs the whole table once per field, so a character is judged alike wherever it is typed.
TEST_P(RefusedText, EveryReasonInEveryField) {
  const survey::Survey survey = SmallSurvey();
  for (const TextCase& c : TextCases()) {
    SCOPED_TRACE(c.what);
    Answers answers = Plain();
    Put(answers, GetParam().where, c.text);
    std::optional<AnswerRefusal> expected = c.refusal;
    // A case without a refusal stays empty and so demands that the check accepts the text.
    if (expected) {
      const AnswerRefusal& r = *expected;
      expected = At(GetParam().where, r.reason, r.character, r.at, r.position);
    }
    EXPECT_EQ(answering::CheckAnswers(survey, answers), expected);
  }
}

// "[Q" at the start is a section to the reader wherever it looks for sections: the name's line and every
// answer line. The computer name's line is never looked at, so it is written as it is.
TEST_P(RefusedText, BeginningWithASectionTag) {
  Answers answers = Plain();
  Put(answers, GetParam().where, "[Q1R]");
  const std::optional<AnswerRefusal> refusal = answering::CheckAnswers(SmallSurvey(), answers);
  if (GetParam().where == Where::kComputer) {
    EXPECT_EQ(refusal, std::nullopt);
  } else {
    // No character is named for this reason: character, offset and position all stay 0.
    EXPECT_EQ(refusal, At(GetParam().where, RefusalReason::kSectionStart));
  }
}

// Runs both tests above for each of the three fields; the last argument ends the test names with
// the field's own name instead of a number.
INSTANTIATE_TEST_SUITE_P(Fields, RefusedText,
                         ::testing::Values(FieldCase{Where::kComputer, "Computer"}, FieldCase{Where::kName, "Name"},
                                           FieldCase{Where::kFreeText, "FreeText"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refusal that concerns a question as a whole, with no character or position set.
AnswerRefusal OfQuestion(int question, RefusalReason reason) {
  AnswerRefusal refusal;
  refusal.field = AnswerField::kQuestion;
  refusal.question = question;
  refusal.reason = reason;
  return refusal;
}

TEST(RefusedPicks, WhatTheSurveyDoesNotTake) {
  struct Case {
    const char* what;
    void (*change)(Answers&);
    std::optional<AnswerRefusal> refusal;
  };
  // Each change starts from Plain(), where question 1 already has choice 2 picked: adding choice 3
  // makes two picks, and taking choice 2 away leaves none, which is accepted.
  const Case cases[] = {
      {"two picks for one choice", [](Answers& a) { a.question(1).pick(3) = true; },
       OfQuestion(1, RefusalReason::kTwoPicks)},
      {"no pick for one choice", [](Answers& a) { a.question(1).pick(2) = false; }, std::nullopt},
      {"all picks of several choices",
       [](Answers& a) {
         // The flags left out become false, so this picks exactly the three choices the question
         // has.
         a.question(2).picked = {true, true, true};
       },
       std::nullopt},
      {"a pick of a choice the question lacks", [](Answers& a) { a.question(2).pick(4) = true; },
       OfQuestion(2, RefusalReason::kNotAsked)},
      {"a text for a choice question", [](Answers& a) { a.question(1).text = "x"; },
       OfQuestion(1, RefusalReason::kNotAsked)},
      {"a pick for free text", [](Answers& a) { a.question(3).pick(1) = true; },
       OfQuestion(3, RefusalReason::kNotAsked)},
      {"a text for a question not asked", [](Answers& a) { a.question(4).text = "x"; },
       OfQuestion(4, RefusalReason::kNotAsked)},
      {"a pick for a question not asked", [](Answers& a) { a.question(10).pick(1) = true; },
       OfQuestion(10, RefusalReason::kNotAsked)},
      {"the first question refused first",
       [](Answers& a) {
         // Both questions are wrong here, and the lower number is the one reported.
         a.question(1).picked = {true, true};
         a.question(2).pick(5) = true;
       },
       OfQuestion(1, RefusalReason::kTwoPicks)},
      {"the name before the questions",
       [](Answers& a) {
         // A line feed as the whole name: offset 0, position 1. The double pick that follows must
         // not hide it.
         a.name = "\n";
         a.question(1).picked = {true, true};
       },
       At(Where::kName, RefusalReason::kControl, U'\n', 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answers answers = Plain();
    c.change(answers);
    // Comparing optionals covers both outcomes: the same refusal, or none on either side.
    EXPECT_EQ(answering::CheckAnswers(SmallSurvey(), answers), c.refusal);
  }
}

TEST(RefusalMessage, NamesTheFieldAndTheCharacter) {
  struct Case {
    AnswerRefusal refusal;
    // This wording can show the character itself, while the CP932 one has to make do with its
    // code.
    std::string utf8;
    std::string cp932;  // readable here; CP932 bytes in the error box
  };
  // The sentences use the position, not the offset: offset 6 with position 3 reads as the third
  // character. Codes have at least four digits, so 0xE9 becomes U+00E9 and 0x1F600 stays U+1F600.
  // The zero-width space would be invisible between the brackets, so both wordings give its code
  // alone.
  const Case cases[] = {
      {At(Where::kName, RefusalReason::kNotCp932, 0x1F600, 6, 3),
       "氏名等の3文字目の「😀」（U+1F600）は、回答ファイルに書けない文字です",
       "氏名等の3文字目のU+1F600は、回答ファイルに書けない文字です"},
      {At(Where::kComputer, RefusalReason::kNotCp932, 0xE9, 0, 1),
       "コンピュータ名の1文字目の「é」（U+00E9）は、回答ファイルに書けない文字です",
       "コンピュータ名の1文字目のU+00E9は、回答ファイルに書けない文字です"},
      {At(Where::kFreeText, RefusalReason::kNotCp932, 0x200B, 0, 12),
       "第3問の回答の12文字目のU+200Bは、回答ファイルに書けない文字です",
       "第3問の回答の12文字目のU+200Bは、回答ファイルに書けない文字です"},
      {At(Where::kFreeText, RefusalReason::kControl, 0x2028, 0, 1),
       "第3問の回答の1文字目に改行や制御文字（U+2028）があり、回答ファイルに書けません",
       "第3問の回答の1文字目に改行や制御文字（U+2028）があり、回答ファイルに書けません"},
      {At(Where::kName, RefusalReason::kSectionStart), "氏名等は「[Q」で始められません",
       "氏名等は「[Q」で始められません"},
      {OfQuestion(1, RefusalReason::kTwoPicks), "第1問の回答では、選択肢を一つだけ選んでください",
       "第1問の回答では、選択肢を一つだけ選んでください"},
      {OfQuestion(10, RefusalReason::kNotAsked), "第10問の回答に、アンケートにない回答があります",
       "第10問の回答に、アンケートにない回答があります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(answering::RefusalMessage(c.refusal), c.utf8);
    // The expected text is written as UTF-8 in the table and converted here to the bytes the
    // function returns.
    EXPECT_EQ(answering::RefusalMessageCp932(c.refusal), testing_support::Sjis(c.cp932));
  }
}

// The writer's precondition holds: refused answers never become bytes.
TEST(RefusedAnswers, RaisedWithTheRefusalInsteadOfBytes) {
  Answers answers = Plain();
  answers.name = "😀";
  // A try block rather than EXPECT_THROW, because the refusal carried by the exception is examined
  // too.
  try {
    answering::AnswerFileBytes(SmallSurvey(), answers);
    // Reached when nothing was thrown; without it the test would pass silently.
    FAIL() << "no refusal";
  } catch (const answering::RefusedAnswers& refused) {
    EXPECT_EQ(refused.refusal(), At(Where::kName, RefusalReason::kNotCp932, 0x1F600, 0, 1));
    // The exception's own message is the CP932 wording, not the UTF-8 one.
    EXPECT_EQ(refused.message(), answering::RefusalMessageCp932(refused.refusal()));
  }
}

}  // namespace
