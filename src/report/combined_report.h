#pragma once
// The report of several folders' total (see report/comparison_blocks.h): painted on a printer, or made as a
// PDF, as a folder's report is. The total's cross tables, if any, follow the comparison, each on a page of its
// own (see report/cross_table_blocks.h).
#include <QByteArray>
#include <QDateTime>
#include <QPagedPaintDevice>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/files.h"
#include "tally/combined_tally.h"
#include "tally/cross_table.h"

namespace report {

// Paints it on the device's pages as they are set; false when the device would not start painting.
bool PaintCombinedReport(const tally::CombinedTally& combined, const std::vector<std::string>& folders,
                         const QDateTime& talliedAt, QPagedPaintDevice& device,
                         const std::vector<tally::CrossTable>& crosses = {});

QByteArray CombinedReportPdf(const tally::CombinedTally& combined, const std::vector<std::string>& folders,
                             const QDateTime& talliedAt, const std::vector<tally::CrossTable>& crosses = {});

// Writes it to `path` as WriteReportPdf writes a folder's.
base::FileStamp WriteCombinedReportPdf(const base::Bytes& path, const tally::CombinedTally& combined,
                                       const std::vector<std::string>& folders, const QDateTime& talliedAt,
                                       const std::vector<tally::CrossTable>& crosses = {});

}  // namespace report
