#pragma once
// Cross tables laid out as the report's blocks, each on a page of its own: its heading and the two
// questions, then a table with the row question's choices down and the column question's across, the
// respondents of each row, and in each cell its count and its share of the row's respondents; the
// respondents who did not answer a question have a row and a column "無回答". A text longer than a page of
// `pageHeight` is cut at its foot, with a note of how many characters were left out.
#include <vector>

#include "report/report_lines.h"
#include "report/typography.h"
#include "tally/cross_table.h"
#include "tally/result_figures.h"

namespace report {

std::vector<Block> LayOutCrossTables(const tally::ResultFigures& summary, const std::vector<tally::CrossTable>& tables,
                                     const Typography& type, qreal width, qreal pageHeight);

}  // namespace report
