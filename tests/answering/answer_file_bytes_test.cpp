// The bytes of an answer file, pinned for small surveys: CP932, CRLF, a section per question in order,
// one value line per choice, one answer line per free-text question, "[END]" last.
#include "answering/answer_file_bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "support/document_of_values.h"
#include "support/sjis.h"

namespace {

using answering::Answers;
using survey::QuestionKind;
using testing_support::Sjis;

TEST(AnswerFileBytes, PinnedForASmallSurvey) {
  const survey::Survey survey =
      testing_support::SurveyOf({"調査",
                                 "",
                                 {{QuestionKind::OneChoice, "好きな色", {"赤", "青", "緑"}},
                                  {QuestionKind::SeveralChoices, "好きな果物", {"りんご", "みかん"}},
                                  {QuestionKind::FreeText, "ひとこと"},
                                  {QuestionKind::FreeText, "もうひとこと"}}});
  Answers answers;
  answers.computer = "PC-01";
  // The outer blanks and the full-width space must come out as they went in: the name is not
  // trimmed.
  answers.name = " 山田　太郎 ";
  answers.question(1).pick(2) = true;
  answers.question(2).picked = {true, true};
  // In CP932 the second byte of ソ and of 表 is a backslash, which must not be escaped or dropped.
  // The "[END]" inside the answer is plain text, and the closing line still follows the last
  // section.
  answers.question(3).text = "ソース～と表[END]";
  EXPECT_EQ(answering::AnswerFileBytes(survey, answers), Sjis("PC-01\r\n 山田　太郎 \r\n"
                                                              "[Q1R]\r\n0\r\n1\r\n0\r\n"
                                                              "[Q2C]\r\n1\r\n1\r\n"
                                                              "[Q3T]\r\nソース～と表[END]\r\n"
                                                              "[Q4T]\r\n\r\n"
                                                              "[END]\r\n"));
}

// A choice question without choices gives its heading alone, whereas a free-text question gives a
// heading and an empty line. No case picks a choice, so the values are all 0.
TEST(AnswerFileBytes, EdgesOfTheSurvey) {
  struct Case {
    const char* what;
    survey::Survey survey;
    std::string bytes;
  };
  survey::Survey gap = testing_support::SurveyOf({"t", "", {{QuestionKind::SeveralChoices, "q", {"a", "b", "c"}}}});
  // Questions are indexed from 1 here but choices from 0.
  gap.questions[1].choices[1].clear();  // choice 2 has no wording: choice 3's value stays on the third line
  const Case cases[] = {
      {"no questions", testing_support::SurveyOf({"t"}), "PC\r\n名\r\n[END]\r\n"},
      {"a choice question without choices",
       testing_support::SurveyOf({"t", "", {{QuestionKind::OneChoice, "q"}, {QuestionKind::FreeText, "f"}}}),
       "PC\r\n名\r\n[Q1R]\r\n[Q2T]\r\n\r\n[END]\r\n"},
      {"five choices",
       testing_support::SurveyOf({"t", "", {{QuestionKind::OneChoice, "q", {"1", "2", "3", "4", "5"}}}}),
       "PC\r\n名\r\n[Q1R]\r\n0\r\n0\r\n0\r\n0\r\n0\r\n[END]\r\n"},
      {"a choice without wording before the last", gap, "PC\r\n名\r\n[Q1C]\r\n0\r\n0\r\n0\r\n[END]\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answers answers;
    answers.computer = "PC";
    answers.name = "名";
    EXPECT_EQ(answering::AnswerFileBytes(c.survey, answers), Sjis(c.bytes));
  }
}

// The question number is not padded: the tenth heading is "[Q10T]", after "[Q9T]".
TEST(AnswerFileBytes, TenQuestionsNumberedInOrder) {
  testing_support::SurveyValues values{"t"};
  for (int q = 1; q <= 10; ++q) values.questions.push_back({QuestionKind::FreeText, "q" + std::to_string(q)});
  Answers answers;
  answers.question(10).text = "last";
  // The computer and the name are left unset, and each still takes its own empty line.
  std::string expected = "\r\n\r\n";
  for (int q = 1; q <= 10; ++q) expected += "[Q" + std::to_string(q) + "T]\r\n" + (q == 10 ? "last" : "") + "\r\n";
  EXPECT_EQ(answering::AnswerFileBytes(testing_support::SurveyOf(values), answers), expected + "[END]\r\n");
}

}  // namespace
