#pragma once
// The tally as an Excel workbook (.xlsx), for those who sort, sum and chart the totals again: the sheet
// "集計" with every question's counts and shares and a bar chart of each choice question, "回答者" with one
// row per respondent as the results file has them, and "自由記述" with every free-text question's answers
// counted and listed, each going on on further sheets ("回答者 (2)" …) past a sheet's rows. Values only, no
// formulas: nothing waits for a recalculation. Texts are decoded from CP932 by the one decoder. Several
// folders' total has the same sheets, of all folders together, the folders' figures beside the total's on
// "集計" (under them, a row per folder, where they would run past the sheet's columns), then a "集計" of
// each folder named after it.
#include <span>
#include <string>

#include "base/bytes.h"
#include "base/files.h"
#include "tally/respondent_rows.h"
#include "tally/result_document.h"

namespace workbook {

// The whole workbook of the document, made in memory: a folder's tally, or a total with its folders' sheets.
// `rows` are the runs' respondents, row r of each respondent r of its folder: one for a folder's document,
// one per folder of a total's, in its folders' order (std::invalid_argument otherwise). Raises
// base::FileError when the library cannot make it (no memory, no room for its scratch files).
base::Bytes WorkbookBytes(const tally::ResultDocument& document, std::span<const tally::RespondentRows* const> rows);

// Writes the workbook to `path` as the report is written (base::WriteOutputFile): a file already there is
// replaced only once the new one is complete, and is left as it was when writing fails (base::FileError).
base::FileStamp WriteWorkbook(const base::Bytes& path, const tally::ResultDocument& document,
                              std::span<const tally::RespondentRows* const> rows);

}  // namespace workbook
