#pragma once
// Which choices each respondent picked: per answer file and question, a bit for each choice whose value is
// not zero. It is what says who answered a choice question and what a cross table of two questions counts;
// ten bytes a respondent, so a million respondents keep it in ten megabytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/numbered.h"
#include "survey/survey.h"

namespace tally {

// Bit (choice - 1) for choice 1 to 5. No bit: the respondent did not answer the question (no choice section
// for it, a free-text section in its place, or a choice section whose values are all zero).
using ChoiceBits = std::uint8_t;

constexpr bool Picked(ChoiceBits bits, int choice) { return (bits >> (choice - 1)) & 1U; }

struct RespondentPicks {
  std::array<ChoiceBits, survey::kQuestions> questions{};  // questions 1 to 10 (see base::Numbered)

  ChoiceBits of(int question) const { return base::Numbered(questions, question); }
};

using ChoicePicks = std::vector<RespondentPicks>;  // one per respondent, in the order tallied

}  // namespace tally
