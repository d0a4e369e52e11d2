#pragma once
// Cross tables as plain UTF-8 text, after a folder's tally: per table its heading, the question down it
// ("表側 第1問目 …") and the one across it ("表頭 第2問目 …"); then per row its text and respondents
// ("カレー 3人"), and under it, further in, each column's text, count and share of the row's respondents
// ("お茶 2人（66.7%）"). The unanswered row and column read "無回答". Each table ends with an empty line.
#include <ostream>
#include <vector>

#include "tally/cross_table.h"
#include "tally/result_figures.h"

namespace cli {

void WriteCrossText(std::ostream& stream, const tally::ResultFigures& summary,
                    const std::vector<tally::CrossTable>& tables);

}  // namespace cli
