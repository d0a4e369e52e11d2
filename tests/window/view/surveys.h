#pragma once
// Survey definitions for the view tests, as CP932 bytes.
#include <string>

#include "support/sjis.h"

namespace view_tests {

// A survey of `questions` choice questions ("[R]質問1" ... each with the choices "はい" and "いいえ").
inline std::string ChoiceSurvey(int questions) {
  std::string text = "アンケート\n説明\n\n";
  for (int q = 1; q <= questions; ++q) text += "[R]質問" + std::to_string(q) + "\nはい\nいいえ\n\n";
  return testing_support::Sjis(text);
}

// Question 1 a choice question of three choices, 2 free text, 3 a choice question of five choices,
// 4 free text.
inline std::string MixedSurvey() {
  return testing_support::Sjis(
      "昼食アンケート\n金曜までに\n\n"
      "[R]どのメニュー？\n定食A\n定食B\n麺類\n\n"
      "[T]ご意見\n"
      "[C]欲しいもの\nスープ\nサラダ\nパン\nご飯\n果物\n\n"
      "[T]その他\n");
}

}  // namespace view_tests
