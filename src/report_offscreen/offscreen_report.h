#pragma once
// The report written by a process that has no window: Qt's GUI application, which painting the report
// needs, is made here on Qt's offscreen platform, so that no display is needed and none is ever connected
// to, whatever the environment names.
#include <string>

#include "tally/result_document.h"

namespace report_offscreen {

// Writes the document's report to `path` as report::WriteReportPdf does, the time of the tally in local
// time. Makes the GUI application for the while, unless the process has one already.
void WriteReportOffscreen(const std::string& path, const tally::ResultDocument& document);

}  // namespace report_offscreen
