#pragma once
// The tally as an Excel workbook (.xlsx), for those who sort, sum and chart the totals again: the sheet
// "集計" with every question's counts and shares and a bar chart of each choice question, "回答者" with one
// row per respondent as the results file has them, and "自由記述" with every free-text question's answers
// counted and listed, each going on on further sheets ("回答者 (2)" …) past a sheet's rows. Values only, no
// formulas: nothing waits for a recalculation. Texts are decoded from CP932 by the one decoder. Several
// folders' total has the same sheets, of all folders together, the folders' figures beside the total's on
// "集計" (under them, a row per folder, where they would run past the sheet's columns), then a "集計" of
// each folder named after it.
#include <chrono>
#include <span>
#include <string>

#include "base/bytes.h"
#include "base/files.h"
#include "tally/combined_tally.h"
#include "tally/respondent_rows.h"
#include "tally/tally_summary.h"

namespace workbook {

// One tally as the workbook shows it. The rows are the run's: row r is respondent r of the summary.
struct WorkbookTally {
  const tally::TallySummary& summary;
  const tally::RespondentRows& rows;
  std::chrono::system_clock::time_point talliedAt;
};

// The whole workbook of one tally, made in memory: `tallies` holds exactly one (std::invalid_argument
// otherwise; several folders make CombinedWorkbookBytes). Raises base::FileError when the library cannot
// make it (no memory, no room for its scratch files).
base::Bytes WorkbookBytes(std::span<const WorkbookTally> tallies);

// The workbook of several folders' total: `combined` of the folders' summaries, `folders` their tallies and
// `names` their names as the user knows them (UTF-8), both in the order combined; the total's time is the
// last folder's. Raises as WorkbookBytes does.
base::Bytes CombinedWorkbookBytes(const tally::CombinedTally& combined, std::span<const WorkbookTally> folders,
                                  std::span<const std::string> names);

// Writes the workbook to `path` as the report is written (base::WriteOutputFile): a file already there is
// replaced only once the new one is complete, and is left as it was when writing fails (base::FileError).
base::FileStamp WriteWorkbook(const base::Bytes& path, std::span<const WorkbookTally> tallies);
// The same for the workbook of several folders' total.
base::FileStamp WriteCombinedWorkbook(const base::Bytes& path, const tally::CombinedTally& combined,
                                      std::span<const WorkbookTally> folders, std::span<const std::string> names);

}  // namespace workbook
