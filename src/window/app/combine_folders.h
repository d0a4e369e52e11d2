#pragma once
// The window's folder totalled with other folders of its survey: the user picks the folders (the picker
// opens where a school keeps its class folders, beside the window's), each is tallied as a script tallies
// it (its own results file written; the window's panels, file list and respondents untouched), and the total
// is printed or saved as a PDF. The window's last tally stands for its own folder. A folder that cannot be
// tallied or holds another survey raises the error the error box shows, naming it, and nothing leaves.
#include "base/bytes.h"
#include "survey/survey_folder.h"
#include "tally/read_ledger.h"
#include "toolkit/dialogs.h"
#include "window/app/outputs.h"

namespace window {

// `own`: the window's last tally, of `ownFolder`, which read `ownFiles` (none where not known: its data
// folder as it is now stands for them). `proposedPath`: the file printing to a file and saving propose.
// Each data folder and answer file counts once in the total (see tally::TakeIntoTotal).
void CombineWithOtherFolders(const tally::ResultDocument& own, const survey::SurveyFolder& ownFolder,
                             const tally::ReadLedger* ownFiles, Outputs& outputs, toolkit::Dialogs& dialogs,
                             const base::Bytes& proposedPath);

}  // namespace window
