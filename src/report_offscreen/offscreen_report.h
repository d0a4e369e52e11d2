#pragma once
// The report written by a process that has no window: Qt's GUI application, which painting the report
// needs, is made here on Qt's offscreen platform, so that no display is needed and none is ever connected
// to, whatever the environment names.
#include <chrono>
#include <string>
#include <vector>

#include "tally/combined_tally.h"
#include "tally/cross_table.h"
#include "tally/tally_summary.h"

namespace report_offscreen {

// Writes the report of `summary` to `path` as report::WriteReportPdf does, the time of the tally in local
// time, a page for each of the cross tables after it. Makes the GUI application for the while, unless the
// process has one already.
void WriteReportOffscreen(const std::string& path, const tally::TallySummary& summary,
                          std::chrono::system_clock::time_point talliedAt,
                          const std::vector<tally::CrossTable>& crosses);

// The same for the report of several folders' total (see report/combined_report.h), the total's cross
// tables after it.
void WriteCombinedReportOffscreen(const std::string& path, const tally::CombinedTally& combined,
                                  const std::vector<std::string>& folders,
                                  std::chrono::system_clock::time_point talliedAt,
                                  const std::vector<tally::CrossTable>& crosses = {});

}  // namespace report_offscreen
