/*
 * Reads the pairs of --cross and later turns them into tables. ParseCrossPair checks only the form
 * and range; FirstNotChoiceQuestion must find nothing before CrossTables runs, which does no check
 * itself.
 */
#include "cli/cross_option.h"

#include "survey/survey.h"

namespace cli {

namespace {

// A question number: one or two ASCII digits, 1 to 10, no sign and no leading zero.
std::optional<int> QuestionNumber(std::string_view digits) {
  // Two digits at most also rule out overflow below.
  if (digits.empty() || digits.size() > 2 || digits.front() == '0') return std::nullopt;
  int number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    // "10" gives 1, then 1 * 10 + 0 = 10.
    number = number * 10 + (digit - '0');
  }
  if (number > survey::kQuestions) return std::nullopt;
  return number;
}

}  // namespace

std::optional<CrossPair> ParseCrossPair(std::string_view argument) {
  // Splits at the first colon: "1:2:3" leaves "2:3", refused as too long. "3:3" is accepted.
  const std::size_t colon = argument.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::optional<int> rows = QuestionNumber(argument.substr(0, colon));
  const std::optional<int> columns = QuestionNumber(argument.substr(colon + 1));
  if (!rows || !columns) return std::nullopt;
  return CrossPair{*rows, *columns};
}

std::optional<int> FirstNotChoiceQuestion(const tally::ResultFigures& summary, const std::vector<CrossPair>& pairs) {
  for (const CrossPair& pair : pairs) {
    // Rows before columns, so the number reported is the first as typed.
    if (!tally::IsChoiceQuestion(summary, pair.rows)) return pair.rows;
    if (!tally::IsChoiceQuestion(summary, pair.columns)) return pair.columns;
  }
  return std::nullopt;
}

std::vector<tally::CrossTable> CrossTables(const tally::ResultFigures& summary, const std::vector<CrossPair>& pairs) {
  std::vector<tally::CrossTable> tables;
  tables.reserve(pairs.size());
  for (const CrossPair& pair : pairs) tables.push_back(tally::CrossTabulate(summary, pair.rows, pair.columns));
  return tables;
}

}  // namespace cli
