// Free-text answers counted: equal after NFKC and trimming, most frequent first, ties in the order of first
// appearance, each entry shown as its first answer was written.
#include "tally/answer_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sjis.h"

namespace {

using testing_support::Sjis;
using testing_support::Utf8FromSjis;

// "text count" per entry, in UTF-8.
std::vector<std::string> Counted(const std::vector<std::string>& utf8Answers) {
  // Answers go in as CP932 and the results come back as UTF-8, so the cases can be written and
  // read as plain literals on both sides.
  base::TextList answers;
  for (const std::string& answer : utf8Answers) answers.push_back(Sjis(answer));
  std::vector<std::string> entries;
  for (const tally::AnswerCount& entry : tally::CountAnswers(answers)) {
    entries.push_back(Utf8FromSjis(entry.text) + " " + std::to_string(entry.count));
  }
  return entries;
}

// The entries are in the order expected from the count, not in the order of the answers.
struct CountCase {
  const char* what;
  std::vector<std::string> answers;
  std::vector<std::string> entries;
};

class AnswerCounts : public testing::TestWithParam<CountCase> {};

// Vector equality checks the grouping, the counts, the text shown and the order of entries in one
// step.
TEST_P(AnswerCounts, GroupsWhatReadsTheSame) { EXPECT_EQ(Counted(GetParam().answers), GetParam().entries); }

// In the first case 揚げパン, seen twice, passes あげパン, which came earlier but only once; あげパン and ソフト麺
// tie at 1 and keep their order. In the last, the voiced endings group to 3, one of them inside
// ideographic spaces, while the bare ｶ stays apart, so a difference after 40000 equal characters
// must still count. Tests are named by index because gtest allows no spaces in a name; inserting a
// case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerCounts,
    testing::Values(
        CountCase{"most frequent first, ties by first appearance",
                  {"あげパン", "カレーライス", "揚げパン", "カレーライス", "ソフト麺", "カレーライス", "揚げパン"},
                  {"カレーライス 3", "揚げパン 2", "あげパン 1", "ソフト麺 1"}},
        CountCase{"half-width katakana are the full-width ones; the first answer's text is shown",
                  {"ｶﾚｰﾗｲｽ", "カレーライス", "ｶﾞｯﾂ"},
                  {"ｶﾚｰﾗｲｽ 2", "ｶﾞｯﾂ 1"}},
        CountCase{"full-width letters and digits are plain ones, letter case is kept",
                  {"ＡＢＣ１２３", "ABC123", "abc123"},
                  {"ＡＢＣ１２３ 2", "abc123 1"}},
        CountCase{"white space at either end, the ideographic space too, is trimmed; inside it is kept",
                  {"　カレー ", "カレー", "\tカレー\t", "カ レー", "カ　レー"},
                  {"　カレー  3", "カ レー 2"}},
        CountCase{"texts that are only white space are no entry", {" ", "　", "x", "\t　 "}, {"x 1"}},
        CountCase{"only blank answers, no entries", {"　", " "}, {}}, CountCase{"no answers, no entries", {}, {}},
        CountCase{"answers longer than a piece of their key group as short ones do",
                  {std::string(40000, 'x') + "ｶﾞ", std::string(40000, 'x') + "ガ", std::string(40000, 'x') + "ｶ",
                   "　" + std::string(40000, 'x') + "ガ　"},
                  {std::string(40000, 'x') + "ｶﾞ 3", std::string(40000, 'x') + "ｶ 1"}}),
    [](const testing::TestParamInfo<CountCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
