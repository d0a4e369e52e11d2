#pragma once
// Test helper: the results file's bytes whole, as the tally hands them out in pieces.
#include <cstddef>
#include <string>
#include <string_view>

#include "tally/results_file.h"

namespace testing_support {

inline std::string BuildResultsFile(const survey::QuestionTable& questions, const tally::RespondentRows& rows,
                                    std::size_t respondents) {
  std::string whole;
  tally::ProduceResultsFile(questions, rows, respondents, [&](std::string_view piece) { whole.append(piece); });
  return whole;
}

}  // namespace testing_support
