#pragma once
// A folder's tally as one line of JSON, for a script:
//   {"folder", "title", "description", "respondents",
//    "questions": [{"number", "kind", "wording", "rows": [{"row", "text", "count", "share"}],
//                   "answered", "unanswered", "answers", "answer_counts": [{"text", "count"}]}]}
// Every key is always there but a choice question's base, "answered" and "unanswered", which a free-text
// question has not: a free-text question has no rows, a choice question no answers and no answer counts.
// "kind" is "R", "C" or "T"; "share" the count's share of the respondents in percent, one decimal (37.5).
// "answers" are all of them in file order, "answer_counts" those that read the same counted together, most
// frequent first (see tally::CountedAnswers). Texts are UTF-8, converted from CP932.
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tally/cross_table.h"
#include "tally/result_figures.h"

namespace cli {

// Writes the object and its line end. `folder` is the folder as the user named it (bytes the file system
// took, UTF-8 where they are). Cross tables, where there are any, follow the questions as "cross" (see
// cli/cross_json.h).
void WriteTallyJson(std::ostream& stream, std::string_view folder, const tally::ResultFigures& summary,
                    const std::vector<tally::CrossTable>& crosses = {});

// Members of the caller's appended to row `row` of the summary's question `question` (indexes), each after
// a comma.
using JsonRowMembers = std::function<void(std::string& out, std::size_t question, std::size_t row)>;

// The same object with `headMembers` (members as JSON, without braces) in place of "folder", and the rows'
// members of the caller's.
void WriteTallyJson(std::ostream& stream, std::string_view headMembers, const tally::ResultFigures& summary,
                    const JsonRowMembers& rowMembers, const std::vector<tally::CrossTable>& crosses = {});

// A JSON string of UTF-8 text: quotes, backslashes and control characters escaped, and each byte that is
// no part of a UTF-8 character replaced by U+FFFD so that the line stays valid JSON.
std::string JsonString(std::string_view utf8);
// The same, appended to `out`.
void AppendJsonString(std::string& out, std::string_view utf8);
// The string's characters alone, escaped, without its quotes: a piece of a longer string.
void AppendJsonEscaped(std::string& out, std::string_view utf8);

}  // namespace cli
