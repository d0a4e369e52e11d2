#pragma once
// The survey as the definition gives it: title, description and questions, each with its kind, wording and
// choices. A plain value: it knows no window, so the tally and the results file use it as much as the panels.
#include <array>
#include <string_view>

#include "base/bytes.h"
#include "base/numbered.h"

namespace survey {

using base::Bytes;

// A survey has at most ten questions (one panel each), a choice question at most five choices.
inline constexpr int kQuestions = 10;
inline constexpr int kChoices = 5;

// "[R]" one choice, "[C]" several choices, "[T]" free text in the definition; None: no question.
enum class QuestionKind { None, OneChoice, SeveralChoices, FreeText };

// The letter of the kind's tag: "R", "C" or "T"; empty for no question.
constexpr std::string_view KindLetter(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::OneChoice:
      return "R";
    case QuestionKind::SeveralChoices:
      return "C";
    case QuestionKind::FreeText:
      return "T";
    case QuestionKind::None:
      break;
  }
  return {};
}

struct Question {
  QuestionKind kind = QuestionKind::None;
  Bytes text;
  std::array<Bytes, kChoices> choices;  // choices[0] is choice 1

  bool defined() const { return kind != QuestionKind::None; }
  bool isFreeText() const { return kind == QuestionKind::FreeText; }
  // The text of choice `number` (1 to kChoices).
  const Bytes& choice(int number) const { return base::Numbered(choices, number); }
  bool operator==(const Question&) const = default;
};

// The questions by number, as the panels are numbered. Rows 11 and 12 exist and are never filled: no
// definition gives more than ten questions.
class QuestionTable {
 public:
  static constexpr int kRows = 12;
  Question& operator[](int number) { return base::Numbered(rows_, number); }
  const Question& operator[](int number) const { return base::Numbered(rows_, number); }
  bool operator==(const QuestionTable&) const = default;

 private:
  std::array<Question, kRows> rows_{};
};

struct Survey {
  Bytes title;              // line 1
  Bytes description;        // line 2
  QuestionTable questions;  // rows 1 to N filled without gaps, N at most kQuestions
  // The file was saved as UTF-8 rather than Shift_JIS (base::IsUtf8RatherThanCp932): its texts show garbled.
  bool savedAsUtf8 = false;
  bool operator==(const Survey&) const = default;
};

}  // namespace survey
