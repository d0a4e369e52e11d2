#pragma once
// The report of several folders' total laid out as blocks: a line of the total's heading and the folders
// it adds up, the total as a folder's report, then under "フォルダーごとの比較" each choice question as a
// table, its choices down and the folders across, each cell the choice's count and its share of that
// folder's respondents. Folders beyond what a page's width holds go on into a further table.
#include <QDateTime>
#include <string>
#include <vector>

#include "report/report_lines.h"
#include "report/typography.h"
#include "tally/result_document.h"

namespace report {

// `total`: a total's document (see tally::ResultDocument::isTotal).
std::vector<Block> LayOutCombinedBlocks(const tally::ResultDocument& total, const QDateTime& talliedAt,
                                        const Typography& type, qreal width, qreal pageHeight);

}  // namespace report
