#pragma once
// The report as a PDF file: A4 portrait, its fonts embedded.
#include <QByteArray>

#include "base/bytes.h"
#include "base/files.h"
#include "tally/result_document.h"

namespace report {

// The whole document's report (see PaintReport), made in memory.
QByteArray ReportPdf(const tally::ResultDocument& document);

// Writes the report to `path` as the results file is written: a file already there is replaced only once
// the new one is complete, and is left as it was when writing fails (base::FileError). A link is followed to
// the file it names, and a device or a pipe is written through (base::WriteOutputFile).
base::FileStamp WriteReportPdf(const base::Bytes& path, const tally::ResultDocument& document);

}  // namespace report
