#pragma once
// --cross A:B: question A's choices read against question B's. The numbers are read with the command line;
// whether they are choice questions is known only once a folder's survey is read.
#include <optional>
#include <string_view>
#include <vector>

#include "tally/cross_table.h"
#include "tally/result_figures.h"

namespace cli {

struct CrossPair {
  int rows = 0;     // the question whose choices go down the table
  int columns = 0;  // the question whose choices go across it
  bool operator==(const CrossPair&) const = default;
};

// "A:B", each a question number 1 to 10 in ASCII digits; nothing when it is not that.
std::optional<CrossPair> ParseCrossPair(std::string_view argument);

// The first number of the pairs, in order, that is no choice question of the summary's survey.
std::optional<int> FirstNotChoiceQuestion(const tally::ResultFigures& summary, const std::vector<CrossPair>& pairs);

// The tables of the pairs, in order; every number a choice question of the summary's survey.
std::vector<tally::CrossTable> CrossTables(const tally::ResultFigures& summary, const std::vector<CrossPair>& pairs);

}  // namespace cli
