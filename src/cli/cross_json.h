#pragma once
// Cross tables as the "cross" member of a folder's JSON object:
//   "cross": [{"rows", "columns", "table": [{"row", "text", "respondents",
//                                           "cells": [{"column", "text", "count", "share"}]}]}]
// "rows" and "columns" are the question numbers; "row" and "column" a choice 1 to 5, or null for the
// respondents who did not answer, whose "text" is "無回答". "share" is the count's share of the row's
// respondents, written as the tally's other shares are (37.5).
#include <string>
#include <vector>

#include "tally/cross_table.h"
#include "tally/result_figures.h"

namespace cli {

// Appends `"cross":[…]` (no comma before it).
void AppendCrossJson(std::string& out, const std::vector<tally::CrossTable>& tables);

}  // namespace cli
