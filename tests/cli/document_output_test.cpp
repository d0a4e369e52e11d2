/*
 * Checks, character by character, the text and the JSON that a tally prints for one folder. Each
 * test builds a result document from values in memory, without reading a survey from disk, and
 * passes the same document to both writers through the two helpers. The expected strings therefore
 * fix the order of keys, the line breaks and the rounding as well as the numbers, and a change to
 * either format has to be made here too.
 */
#include "cli/document_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/document_of_values.h"
#include "support/lunch_survey.h"

namespace {

// The document as a script prints it for the folder ".".
std::string Text(const tally::ResultDocument& document) {
  std::ostringstream out;
  cli::WriteDocumentText(out, ".", document);
  return out.str();
}

// The same document as JSON, with the same folder name, so the two outputs can be compared.
std::string Json(const tally::ResultDocument& document) {
  std::ostringstream out;
  cli::WriteDocumentJson(out, ".", document);
  return out.str();
}

// Both choice questions unanswered by two of five respondents, the free-text one answered by all; the
// answers that read alike counted.
TEST(DocumentOutput, TellsEachQuestionsBaseAndCountsAnswersThatReadAlike) {
  // Shares are of all five respondents, including those who gave no answer: 1 of 5 is 20.0% and 2
  // of 5 is 40.0%. In question 3 the lines make 120% together, which is what the closing note is
  // for.
  const tally::ResultDocument document = testing_support::DocumentOfValues(
      testing_support::LunchSurveyValues(), testing_support::FiveLunchRespondentsWithGaps());
  // Like answers are listed by count, the largest first, and shown in the spelling that came
  // first: "ｵｶﾜﾘ" also stands for "オカワリ", and a trailing ideographic space makes no difference.
  // "ねむい" was given first but has a count of 1, so it comes last.
  EXPECT_EQ(Text(document),
            ".\n給食アンケート\n今月の給食について\n5人のデータを集計しました\n"
            "\n第1問目 給食はおいしいですか？\n"
            "  とてもおいしい 1人（20.0%）\n  おいしい 2人（40.0%）\n  ふつう 0人（0.0%）\n  おいしくない 0人（0.0%）\n"
            "  無回答 2人（40.0%）\n  回答 3人　無回答 2人\n"
            "\n第2問目 ひとことどうぞ\n"
            "  おかわりしたい 2人\n  ｵｶﾜﾘ 2人\n  ねむい 1人\n  回答 5人　無回答 0人\n"
            "\n第3問目 好きな献立は？（複数回答）\n  カレー 2人（40.0%）\n  うどん 2人（40.0%）\n"
            "  無回答 2人（40.0%）\n  回答 3人　無回答 2人\n"
            "  ※複数回答のため、割合の合計が100%を超えることがあります。\n\n");

  // The JSON keeps both views of free text: answers has all five as they were given and in their
  // order, answer_counts the merged ones. The unanswered are a number of their own here and not a
  // row, unlike in the text.
  EXPECT_EQ(Json(document),
            "{\"folder\":\".\",\"title\":\"給食アンケート\",\"description\":\"今月の給食について\",\"respondents\":5,"
            "\"questions\":[{\"number\":1,\"kind\":\"R\",\"wording\":\"給食はおいしいですか？\",\"rows\":["
            "{\"row\":1,\"text\":\"とてもおいしい\",\"count\":1,\"share\":20.0},"
            "{\"row\":2,\"text\":\"おいしい\",\"count\":2,\"share\":40.0},"
            "{\"row\":3,\"text\":\"ふつう\",\"count\":0,\"share\":0.0},"
            "{\"row\":4,\"text\":\"おいしくない\",\"count\":0,\"share\":0.0}],"
            "\"answered\":3,\"unanswered\":2,\"answers\":[],\"answer_counts\":[]},"
            "{\"number\":2,\"kind\":\"T\",\"wording\":\"ひとことどうぞ\",\"rows\":[],"
            "\"answered\":5,\"unanswered\":0,\"answers\":[\"ねむい\",\"おかわりしたい\",\"ｵｶﾜﾘ\",\"おかわりしたい　\","
            "\"オカワリ\"],"
            "\"answer_counts\":[{\"text\":\"おかわりしたい\",\"count\":2},{\"text\":\"ｵｶﾜﾘ\",\"count\":2},"
            "{\"text\":\"ねむい\",\"count\":1}]},"
            "{\"number\":3,\"kind\":\"C\",\"wording\":\"好きな献立は？\",\"rows\":["
            "{\"row\":1,\"text\":\"カレー\",\"count\":2,\"share\":40.0},"
            "{\"row\":2,\"text\":\"うどん\",\"count\":2,\"share\":40.0}],"
            "\"answered\":3,\"unanswered\":2,\"answers\":[],\"answer_counts\":[]}]}\n");
}

// An answer of spaces or ideographic spaces is none, in the text as in the JSON: no entry, and its
// respondent is unanswered.
TEST(DocumentOutput, ABlankAnswerIsNoEntryAndLeavesItsRespondentUnanswered) {
  std::vector<testing_support::RespondentValues> respondents;
  // The three answers to question 1 are an ideographic space, a real answer, and a mix of both
  // kinds of space with a tab.
  for (const char* answer : {"　", "よい", " 　\t"}) respondents.push_back({{}, {{1, answer}}, "PC", "N"});
  const tally::ResultDocument document =
      testing_support::DocumentOfValues({"題", "", {{survey::QuestionKind::FreeText, "感想"}}}, respondents);
  // An empty description still takes up its line, hence the two line breaks after the title.
  EXPECT_EQ(Text(document),
            ".\n題\n\n3人のデータを集計しました\n\n第1問目 感想\n  よい 1人\n  回答 1人　無回答 2人\n\n");
  // The answers list still holds the blank ones as they were given, with the tab escaped. Only
  // answer_counts and the two totals leave them out: 1 answered and 2 unanswered of 3.
  EXPECT_EQ(Json(document),
            "{\"folder\":\".\",\"title\":\"題\",\"description\":\"\",\"respondents\":3,\"questions\":["
            "{\"number\":1,\"kind\":\"T\",\"wording\":\"感想\",\"rows\":[],\"answered\":1,\"unanswered\":2,"
            "\"answers\":[\"　\",\"よい\",\" 　\\t\"],\"answer_counts\":[{\"text\":\"よい\",\"count\":1}]}]}\n");
}

}  // namespace
