#pragma once
// Test helper: a small survey and its answer files, as CP932 bytes. Question 1 picks one of four choices
// (the first too long for the 80 pixels a tally leaves it), 2 is free text, 3 picks several of two.
#include <string>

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

}  // namespace testing_support
