#pragma once
// A report or the workbook saved from the window: the save dialog proposes a file, the output is written to
// the one chosen, and a brief sign tells where it went ("<prefix>name」に保存しました。"). Nothing when the
// dialog is cancelled. A file that the tally of a folder in the output reads or writes (an answer file, the
// definition, the results file) is refused in the error box, naming it and what it is, and nothing is
// written; a write that fails is told naming the file and what was saved, before the system's message.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "survey/survey_folder.h"
#include "toolkit/dialogs.h"
#include "window/app/outputs.h"

namespace window {

// The folders whose tallies an output comes from: the window's, and those of a total.
using TalliedFolders = std::vector<survey::SurveyFolder>;

// Tells, in the brief sign, where a file was saved: `prefix`, its name as the window shows names, `suffix`.
void TellSaved(toolkit::Dialogs& dialogs, const std::string& path, std::string_view prefix, std::string_view suffix);

// Writes what the user chose in the save dialog (nothing: cancelled) through `write`, as told above.
// `savedPrefix` names what is saved ("レポートを「"), in the sign and in the messages.
void SaveChosenFile(toolkit::Dialogs& dialogs, const std::optional<std::string>& chosen, const TalliedFolders& tallied,
                    std::string_view savedPrefix, std::string_view savedSuffix,
                    const std::function<void(const std::string& path)>& write);

void SaveReportAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const TallyReport& report,
                     const TalliedFolders& tallied, const base::Bytes& proposedPath, std::string_view savedPrefix);
// The same for the report of several folders' total.
void SaveReportAsPdf(Outputs& outputs, toolkit::Dialogs& dialogs, const CombinedReport& report,
                     const TalliedFolders& tallied, const base::Bytes& proposedPath, std::string_view savedPrefix);

}  // namespace window
