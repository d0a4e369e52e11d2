#pragma once
// Painting the report on a paged device: a PDF writer, or a printer from the print dialog. The report is laid
// out for the device it is painted on (its page and its resolution), then painted a page at a time, each
// numbered "N / M" at its foot.
#include <QDateTime>
#include <QPagedPaintDevice>
#include <chrono>

#include "tally/result_document.h"

namespace report {

// The time a tally ended, as the report prints it: in the local time zone.
QDateTime TalliedAt(std::chrono::system_clock::time_point ended);

// Sets the device to the report's page: A4 portrait, with the report's margins.
void SetReportPage(QPagedPaintDevice& device);

// Paints the document's report on the device's pages as it has them set: a folder's figures, or a total's
// compared folder by folder (see report/comparison_blocks.h), then a page for each cross table; or the
// cross tables alone. Returns false when the device would not start painting (a printer that cannot be
// opened); true when every page is painted. Needs a QGuiApplication, on any platform (offscreen will do).
bool PaintReport(const tally::ResultDocument& document, QPagedPaintDevice& device);

}  // namespace report
