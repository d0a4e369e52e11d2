#pragma once
// A folder's tally as plain UTF-8 text, for a person at a terminal: the folder, the survey's title and
// description and how many answer files were tallied; then each question with its number and wording
// ("（複数回答）" after a several-choice question's), its choice rows with count and share ("3人（37.5%）")
// and its base (see cli/share_base_text.h), or its free-text answers counted, one entry per line. Ends with
// an empty line, so that the folders of one run stand apart.
#include <cstddef>
#include <functional>
#include <ostream>
#include <string_view>

#include "tally/result_figures.h"

namespace cli {

void WriteTallyText(std::ostream& stream, std::string_view folder, const tally::ResultFigures& summary);

// What follows a choice row's line: row `row` of the summary's question `question` (indexes).
using TextAfterRow = std::function<void(std::ostream& stream, std::size_t question, std::size_t row)>;

// The same under the heading given in place of the folder, with lines of the caller's after each row.
void WriteTallyText(std::ostream& stream, std::string_view heading, const tally::ResultFigures& summary,
                    const TextAfterRow& afterRow);

}  // namespace cli
