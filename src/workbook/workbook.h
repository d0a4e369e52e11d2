#pragma once
// The tally as an Excel workbook (.xlsx), for those who sort, sum and chart the totals again: the sheet
// "集計" with every question's counts and shares and a bar chart of each choice question, "回答者" with one
// row per respondent as the results file has them, and "自由記述" with every free-text question's answers
// counted and listed. Values only, no formulas: nothing waits for a recalculation. Texts are decoded from
// CP932 by the one decoder.
#include <chrono>
#include <span>

#include "base/bytes.h"
#include "base/files.h"
#include "tally/respondent_rows.h"
#include "tally/tally_summary.h"

namespace workbook {

// One tally as the workbook shows it. The rows are the run's: row r is respondent r of the summary.
struct WorkbookTally {
  const tally::TallySummary& summary;
  const tally::RespondentRows& rows;
  std::chrono::system_clock::time_point talliedAt;
};

// The whole workbook, made in memory. It takes a list so that tallies of several folders can share one
// workbook; for now it holds exactly one (std::invalid_argument otherwise). Raises base::FileError when
// the library cannot make it (no memory, no room for its scratch files).
base::Bytes WorkbookBytes(std::span<const WorkbookTally> tallies);

// Writes the workbook to `path` as the report is written (base::WriteOutputFile): a file already there is
// replaced only once the new one is complete, and is left as it was when writing fails (base::FileError).
base::FileStamp WriteWorkbook(const base::Bytes& path, std::span<const WorkbookTally> tallies);

}  // namespace workbook
