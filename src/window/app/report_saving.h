#pragma once
// A report saved as a PDF from the window: the save dialog proposes a file, the report is written to the
// one chosen, and a brief sign tells where it went ("<prefix>name」に保存しました。"). Nothing when the
// dialog is cancelled; an error writing raises what writing raises.
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "toolkit/dialogs.h"
#include "window/app/outputs.h"

namespace window {

// Tells, in the brief sign, where a file was saved: `prefix`, its name as the window shows names, `suffix`.
void TellSaved(toolkit::Dialogs& dialogs, const std::string& path, std::string_view prefix, std::string_view suffix);

void SaveReportAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const TallyReport& report,
                     const base::Bytes& proposedPath, std::string_view savedPrefix);
// The same for the report of several folders' total.
void SaveReportAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const CombinedReport& report,
                     const base::Bytes& proposedPath, std::string_view savedPrefix);

}  // namespace window
