#pragma once
// How a cross table reads wherever it is shown (the text and JSON output, the report, the window's dialog):
// its heading, the questions it crosses and the text of each line. CP932 bytes.
#include "base/bytes.h"
#include "tally/cross_table.h"
#include "tally/result_figures.h"

namespace tally {

// "クロス集計 第1問目 × 第3問目"
base::Bytes CrossHeadingText(const CrossTable& table);

// "第1問目 " and the question's wording: the question as a cross table names it.
base::Bytes CrossQuestionText(const ResultFigures& summary, int number);

// A line's text: the choice's wording, or "無回答" for kUnansweredLine.
base::Bytes CrossLineText(int line, const base::Bytes& text);

}  // namespace tally
