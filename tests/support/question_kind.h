#pragma once
// Test helper: a question kind by the letter of its definition tag ("R", "C", "T"; "" for none), so that
// tables of cases stay as readable as the files they describe.
#include <stdexcept>
#include <string_view>

#include "survey/survey.h"

namespace testing_support {

inline survey::QuestionKind KindOfLetter(std::string_view letter) {
  if (letter.empty()) return survey::QuestionKind::None;
  if (letter == "R") return survey::QuestionKind::OneChoice;
  if (letter == "C") return survey::QuestionKind::SeveralChoices;
  if (letter == "T") return survey::QuestionKind::FreeText;
  throw std::invalid_argument("no question kind");
}

}  // namespace testing_support
