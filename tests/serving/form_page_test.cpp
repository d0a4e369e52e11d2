/*
 * Builds the survey form page and the page shown after sending as strings, and searches them for
 * exact pieces of HTML. The tests share one survey whose texts contain markup, and fill a
 * FormPageContent with the key, token, earlier answers and problem text each case needs. Because
 * the pieces are compared literally, a change in attribute order or spacing in the page fails
 * these tests too.
 */
#include "serving/form_page.h"

#include <gtest/gtest.h>

#include <string>

#include "support/document_of_values.h"
#include "support/sjis.h"

namespace {

using survey::QuestionKind;

// One question of each kind, in the order that gives the fields q1, q2 and q3. The title, the
// description and one choice carry tags, so a text put into the page unescaped shows up as real
// markup.
survey::Survey HostileSurvey() {
  return testing_support::SurveyOf({"<b>給食</b> & \"アンケート\"",
                                    "説明 <script>alert(1)</script>",
                                    {{QuestionKind::OneChoice, "好き？", {"はい", "<i>いいえ</i>"}},
                                     {QuestionKind::SeveralChoices, "献立", {"カレー", "うどん", "パン"}},
                                     {QuestionKind::FreeText, "ひとこと"}}});
}

bool Has(const std::string& page, const std::string& part) { return page.find(part) != std::string::npos; }

TEST(FormPage, ShowsEachKindOfQuestionWithItsChoicesAsLabels) {
  serving::FormPageContent content;
  content.key = "KEY";
  content.token = "TOKEN";
  const std::string page = serving::FormPage(HostileSurvey(), content);
  EXPECT_TRUE(Has(page, "<html lang=\"ja\">"));
  EXPECT_TRUE(Has(page, "<meta charset=\"utf-8\">"));
  EXPECT_TRUE(Has(page, "name=\"viewport\""));
  EXPECT_TRUE(Has(page, "<form method=\"post\" action=\"/KEY/answer\""));
  EXPECT_TRUE(Has(page, "<input type=\"hidden\" name=\"token\" value=\"TOKEN\">"));
  EXPECT_TRUE(Has(page, "<fieldset><legend>好き？</legend>"));
  EXPECT_TRUE(Has(page, "<label><input type=\"radio\" name=\"q1\" value=\"1\">はい</label>"));
  EXPECT_TRUE(Has(page, "<label><input type=\"radio\" name=\"q1\" value=\"2\">&lt;i&gt;いいえ&lt;/i&gt;</label>"));
  // Question 1 has two choices, so its values end at 2.
  EXPECT_FALSE(Has(page, "name=\"q1\" value=\"3\""));
  EXPECT_TRUE(Has(page, "<label><input type=\"checkbox\" name=\"q2\" value=\"3\">パン</label>"));
  EXPECT_TRUE(Has(page, "<fieldset><legend>ひとこと</legend>\n<input type=\"text\" name=\"q3\""));
  EXPECT_TRUE(Has(page, "<fieldset><legend>名前</legend><input type=\"text\" name=\"name\""));
  EXPECT_TRUE(Has(page, "<button type=\"submit\">送信</button>"));
  // Searches the whole page, so the key, the token and the survey's texts must not contain "q4"
  // themselves.
  EXPECT_FALSE(Has(page, "q4"));
}

TEST(FormPage, EscapesEveryTextAndLoadsNothingFromAnywhere) {
  serving::FormPageContent content;
  content.key = "KEY";
  // The quote and bracket would close the value attribute and its tag if they came through raw;
  // the name below tries the same with a script tag.
  content.token = "T\"><x";
  content.answers.name = "\"><script>";
  content.answers.question(3).text = "a&b'";
  content.problem = "<b>問題</b>";
  const std::string page = serving::FormPage(HostileSurvey(), content);
  EXPECT_TRUE(Has(page, "<h1>&lt;b&gt;給食&lt;/b&gt; &amp; &quot;アンケート&quot;</h1>"));
  EXPECT_TRUE(Has(page, "説明 &lt;script&gt;alert(1)&lt;/script&gt;"));
  EXPECT_TRUE(Has(page, "value=\"T&quot;&gt;&lt;x\""));
  EXPECT_TRUE(Has(page, "value=\"&quot;&gt;&lt;script&gt;\""));
  EXPECT_TRUE(Has(page, "value=\"a&amp;b&#39;\""));
  EXPECT_TRUE(Has(page, "&lt;b&gt;問題&lt;/b&gt;"));
  // Searched after the escaped forms were found: "<b>" as "&lt;b&gt;" doesn't match, so a hit
  // means a raw tag or a reference to an outside resource.
  for (const char* outside : {"<script", "<b>", "<i>", "src=", "http:", "https:", "@import", "url("}) {
    EXPECT_FALSE(Has(page, outside)) << outside;
  }
}

TEST(FormPage, KeepsTheEntriesAndNamesTheProblem) {
  serving::FormPageContent content;
  content.key = "KEY";
  content.answers.name = "山田";
  // Picks count from 1 like the value attributes: pick(2) of question 1 checks the input with
  // value 2.
  content.answers.question(1).pick(2) = true;
  content.answers.question(2).pick(1) = true;
  content.answers.question(2).pick(3) = true;
  content.answers.question(3).text = "おいしい";
  content.problem = "氏名等に改行や制御文字は使えません";
  const std::string page = serving::FormPage(HostileSurvey(), content);
  EXPECT_TRUE(Has(page, "送信できませんでした：氏名等に改行や制御文字は使えません"));
  EXPECT_TRUE(Has(page, "name=\"q1\" value=\"2\" checked>"));
  // The bracket right after the value shows that the choice is not checked; with "checked" in
  // between, the piece would not match.
  EXPECT_TRUE(Has(page, "name=\"q1\" value=\"1\">"));
  EXPECT_TRUE(Has(page, "name=\"q2\" value=\"1\" checked>"));
  EXPECT_TRUE(Has(page, "name=\"q2\" value=\"2\">"));
  EXPECT_TRUE(Has(page, "name=\"q2\" value=\"3\" checked>"));
  EXPECT_TRUE(Has(page, "value=\"おいしい\""));
  EXPECT_TRUE(Has(page, "value=\"山田\""));
}

TEST(FormPage, TheReceivedPageOffersToCorrectAndTheNextPerson) {
  const std::string page = serving::ReceivedPage(HostileSurvey(), "KEY");
  EXPECT_TRUE(Has(page, "回答を受け付けました"));
  EXPECT_TRUE(Has(page, "<form method=\"get\" action=\"/KEY/edit\"><button type=\"submit\">回答を直す</button>"));
  EXPECT_TRUE(
      Has(page, "<form method=\"post\" action=\"/KEY/next\"><button type=\"submit\">次の人が回答する</button>"));
}

}  // namespace
