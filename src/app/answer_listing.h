#pragma once
// Listing the answer files through the hidden file list, as the tally and the deleting command both do.
#include "app/state.h"
#include "survey/survey_folder.h"
#include "toolkit/controls.h"

namespace window {

// The start folder; raises the start-up's error when it could not be opened.
const survey::SurveyFolder& StartFolderOf(const AppState& state);

// Points the file list at the data folder with the answer-file mask (entering the folder, as the window
// always has; nothing reads through the working directory) and returns the number of answer files. Raises
// FileError when the folder cannot be entered or read. The one place that sets the mask.
std::size_t ListAnswerFiles(toolkit::FileList& list, const survey::SurveyFolder& folder);

}  // namespace window
