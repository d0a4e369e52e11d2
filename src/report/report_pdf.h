#pragma once
// The report as a PDF file: A4 portrait, its fonts embedded.
#include <QByteArray>
#include <QDateTime>

#include "base/bytes.h"
#include "base/files.h"
#include "report/report_painting.h"
#include "tally/tally_summary.h"

namespace report {

// The whole document, made in memory.
QByteArray ReportPdf(const tally::TallySummary& summary, const QDateTime& talliedAt,
                     const ReportContents& contents = {});

// Writes the document to `path` as the results file is written: a file already there is replaced only once
// the new one is complete, and is left as it was when writing fails (base::FileError). A link is followed to
// the file it names, and a device or a pipe is written through (base::WriteOutputFile).
base::FileStamp WriteReportPdf(const base::Bytes& path, const tally::TallySummary& summary, const QDateTime& talliedAt,
                               const ReportContents& contents = {});

}  // namespace report
