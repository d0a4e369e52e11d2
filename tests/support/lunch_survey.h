#pragma once
// Test helper: a small survey and its answer files, as CP932 bytes. Question 1 picks one of four choices
// (the first too long for the 80 pixels a tally leaves it), 2 is free text, 3 picks several of two.
#include <string>
#include <vector>

#include "support/document_of_values.h"
#include "support/scratch_folder.h"
#include "support/sjis.h"

namespace testing_support {

inline std::string LunchSurvey() {
  return Sjis(
      "給食アンケート\n今月の給食について\n\n"
      "[R]給食はおいしいですか？\nとてもおいしい\nおいしい\nふつう\nおいしくない\n\n"
      "[T]ひとことどうぞ\n"
      "[C]好きな献立は？\nカレー\nうどん\n\n");
}

// One respondent's answers: the number of the choice picked in question 1 (0: none), the free text, and
// question 3's two values.
inline std::string LunchAnswers(int pick, const std::string& freeText, const std::string& q3 = "00") {
  std::string text = "PC\n名前\n[Q1R]\n";
  for (int choice = 1; choice <= 4; ++choice) text += choice == pick ? "1\n" : "0\n";
  text += "[Q2T]\n" + freeText + "\n[Q3C]\n";
  for (char value : q3) text += std::string(1, value) + "\n";
  return Sjis(text + "[END]\n");
}

// Eight respondents in the data folder: three find lunch very tasty, five tasty; every other one wants
// more ("おかわりしたい"); all eight like curry, the last three udon too.
inline void WriteEightLunchAnswers(ScratchFolder& folder) {
  for (int i = 0; i < 8; ++i) {
    folder.write("data/" + std::to_string(i) + ".ans",
                 LunchAnswers(i < 3 ? 1 : 2, i % 2 ? "おかわりしたい" : "", i < 5 ? "10" : "11"));
  }
}

// Five respondents' answer files, in order: two leave both choice questions unanswered, their values all zero
// or the last section missing; the free-text answers read alike in pairs once half-width katakana and a
// trailing ideographic space are set aside. Question 1: 1, 2, 0, 0 and 2 respondents pick its choices 1 to 4
// and none; question 3: two curry, two udon, two none; question 2: "おかわりしたい" twice, "ｵｶﾜﾘ" twice (once
// as "オカワリ"), "ねむい" once.
inline std::vector<std::string> FiveLunchAnswersWithGaps() {
  return {LunchAnswers(1, "ねむい", "10"), LunchAnswers(0, "おかわりしたい", "00"), LunchAnswers(2, "ｵｶﾜﾘ", "01"),
          Sjis("PC\n名前\n[Q1R]\n0\n0\n0\n0\n[Q2T]\nおかわりしたい　\n[END]\n"), LunchAnswers(2, "オカワリ", "11")};
}

// The lunch survey as plain values.
inline SurveyValues LunchSurveyValues() {
  using survey::QuestionKind;
  return {
      "給食アンケート",
      "今月の給食について",
      {{QuestionKind::OneChoice, "給食はおいしいですか？", {"とてもおいしい", "おいしい", "ふつう", "おいしくない"}},
       {QuestionKind::FreeText, "ひとことどうぞ"},
       {QuestionKind::SeveralChoices, "好きな献立は？", {"カレー", "うどん"}}}};
}

// LunchAnswers as plain values: question 1's pick (0: none), the free text, question 3's two values.
inline RespondentValues LunchRespondent(int pick, const std::string& freeText, const std::string& q3 = "00") {
  RespondentValues respondent;
  for (int choice = 1; choice <= 4; ++choice) respondent.choices[1].push_back(choice == pick ? 1 : 0);
  respondent.answers[2] = freeText;
  for (char value : q3) respondent.choices[3].push_back(value - '0');
  return respondent;
}

// FiveLunchAnswersWithGaps as plain values, in the same order.
inline std::vector<RespondentValues> FiveLunchRespondentsWithGaps() {
  RespondentValues withoutQuestion3;
  withoutQuestion3.choices[1] = {0, 0, 0, 0};
  withoutQuestion3.answers[2] = "おかわりしたい　";
  return {LunchRespondent(1, "ねむい", "10"), LunchRespondent(0, "おかわりしたい", "00"),
          LunchRespondent(2, "ｵｶﾜﾘ", "01"), withoutQuestion3, LunchRespondent(2, "オカワリ", "11")};
}

}  // namespace testing_support
